#pragma once

// The number and valid fields of a list record. Most records spell them "ID" and "Valid"; the
// scan list spells them in lower case.

template <class R>
auto& ValidOf(R& record) {
    if constexpr (requires { record.valid; }) {
        return record.valid;
    } else {
        return record.Valid;
    }
}

template <class R>
auto& NumberOf(R& record) {
    if constexpr (requires { record.id; }) {
        return record.id;
    } else {
        return record.ID;
    }
}
