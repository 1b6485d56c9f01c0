#include "support/radio_emulator.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "support/radio_emulator_frames.h"
#include "support/radio_emulator_memory.h"

using namespace radio_frames;
using Clock = std::chrono::steady_clock;

namespace {

// 10 bits a byte at 921600 baud, in nanoseconds times the byte count.
std::chrono::nanoseconds WireTime(std::size_t bytes) {
    return std::chrono::nanoseconds(static_cast<int64_t>(bytes) * 10'000'000'000LL / 921'600);
}

[[noreturn]] void ThrowErrno(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

struct Outgoing {
    Clock::time_point due;
    std::vector<uint8_t> bytes;
};

struct CountedRule {
    RadioEmulator::FaultRule rule;
    int matched = 0;
};

}  // namespace

struct RadioEmulator::State {
    // Set in the constructor and never changed, except `master`, which only the serving thread
    // touches once it runs (it closes it on hang-up).
    std::string path;
    int master = -1;
    int slave = -1;  // kept open so that the master never sees the program's closes as a hang-up
    int wake = -1;   // eventfd: the destructor, HangUp and timing setters interrupt the poll
    std::thread thread;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;  // a frame logged, bytes buffered, the master closed

    // Everything below is guarded by `mutex`.
    bool stopping = false;
    bool hangUpRequested = false;
    bool hungUp = false;

    std::string model = "VR70M";
    uint8_t bandCode = 0;
    std::array<uint8_t, 4> version{'1', '0', '3', '0'};
    uint8_t hardware = 0x10;
    std::string text3, text4;
    SparseRadioMemory memory;
    std::vector<Recording> recordings;
    std::optional<int32_t> countOverride;
    std::vector<CountedRule> faults;
    bool strict = false;
    bool pacing = false;
    std::chrono::microseconds gap{50'000};

    Mode mode = Mode::Idle;
    std::optional<uint32_t> playing;

    std::vector<uint8_t> pending;  // an incomplete frame
    Clock::time_point pendingStart, lastByte;
    std::deque<Outgoing> outbox;  // by due time
    // With pacing: when each direction of the line is next idle.
    Clock::time_point inLineFree, outLineFree;
    std::vector<LoggedFrame> log;

    void Wake() const {
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    }

    void Serve();
    void Feed(std::span<const uint8_t> bytes, Clock::time_point now);
    void DropStaleFrame(Clock::time_point now);
    void Handle(std::vector<uint8_t> frame, Clock::time_point start, Clock::time_point now);
    bool Accepts(uint8_t type) const;
    std::vector<uint8_t> Execute(std::span<const uint8_t> frame);
    const Recording* FindRecording(uint32_t index) const {
        return index < recordings.size() ? &recordings[index] : nullptr;
    }
    Clock::time_point Paced(Clock::time_point earliest, std::size_t bytes);
    void Enqueue(Clock::time_point due, std::vector<uint8_t> bytes);
    void Flush(Clock::time_point now);
    std::optional<Clock::time_point> NextDeadline(Clock::time_point now) const;
};

// ---- the serving thread ----

void RadioEmulator::State::Serve() {
    // Paced replies are due every few microseconds; the default 50 us slack of a sleep would blur them.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::array<uint8_t, 4096> buffer{};
    for (;;) {
        std::optional<Clock::time_point> deadline;
        bool waitToWrite = false;
        int masterFd;
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            if (hangUpRequested && !hungUp) {
                CloseFd(master);
                outbox.clear();
                pending.clear();
                hungUp = true;
                changed.notify_all();
            }
            const auto now = Clock::now();
            DropStaleFrame(now);
            Flush(now);
            deadline = NextDeadline(now);
            waitToWrite = !outbox.empty() && outbox.front().due <= now;
            masterFd = master;
        }

        pollfd fds[2] = {{wake, POLLIN, 0}, {masterFd, static_cast<short>(POLLIN | (waitToWrite ? POLLOUT : 0)), 0}};
        const nfds_t count = masterFd >= 0 ? 2 : 1;
        timespec timeout{};
        timespec* timeoutPtr = nullptr;
        if (deadline) {
            const auto left = std::max(Clock::duration::zero(), *deadline - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
            timeout.tv_nsec = static_cast<long>(ns % 1'000'000'000);
            timeoutPtr = &timeout;
        }
        if (::ppoll(fds, count, timeoutPtr, nullptr) < 0 && errno != EINTR) ThrowErrno("poll");

        if (fds[0].revents & POLLIN) {
            uint64_t value;
            [[maybe_unused]] const auto got = ::read(wake, &value, sizeof value);
        }
        if (count == 2 && (fds[1].revents & POLLIN)) {
            std::lock_guard lock(mutex);
            const auto now = Clock::now();
            // A frame left incomplete for longer than the gap is gone before new bytes arrive.
            DropStaleFrame(now);
            for (;;) {
                const auto n = ::read(master, buffer.data(), buffer.size());
                if (n <= 0) break;  // EAGAIN once drained
                Feed(std::span(buffer.data(), static_cast<std::size_t>(n)), now);
            }
            changed.notify_all();
        }
    }
}

std::optional<Clock::time_point> RadioEmulator::State::NextDeadline(Clock::time_point now) const {
    std::optional<Clock::time_point> next;
    // A due entry left in the outbox waits for POLLOUT, not for a time.
    if (!outbox.empty() && outbox.front().due > now) next = outbox.front().due;
    if (!pending.empty()) {
        const auto drop = lastByte + gap + std::chrono::microseconds(1);
        next = next ? std::min(*next, drop) : drop;
    }
    return next;
}

void RadioEmulator::State::Flush(Clock::time_point now) {
    while (master >= 0 && !outbox.empty() && outbox.front().due <= now) {
        auto& bytes = outbox.front().bytes;
        const auto n = ::write(master, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN) outbox.clear();  // the line is gone: nothing more can be sent
            return;
        }
        bytes.erase(bytes.begin(), bytes.begin() + n);
        if (bytes.empty()) outbox.pop_front();
    }
}

void RadioEmulator::State::Enqueue(Clock::time_point due, std::vector<uint8_t> bytes) {
    if (bytes.empty()) return;
    const auto at = std::upper_bound(outbox.begin(), outbox.end(), due,
                                     [](Clock::time_point t, const Outgoing& o) { return t < o.due; });
    outbox.insert(at, Outgoing{due, std::move(bytes)});
}

Clock::time_point RadioEmulator::State::Paced(Clock::time_point earliest, std::size_t bytes) {
    if (!pacing) return earliest;
    outLineFree = std::max(earliest, outLineFree) + WireTime(bytes);
    return outLineFree;
}

// ---- frames ----

void RadioEmulator::State::DropStaleFrame(Clock::time_point now) {
    if (pending.empty() || now - lastByte <= gap) return;
    LoggedFrame entry{.type = static_cast<char>(pending[0]), .frame = pending, .time = now, .dropped = true};
    log.push_back(std::move(entry));
    pending.clear();
    changed.notify_all();
}

void RadioEmulator::State::Feed(std::span<const uint8_t> bytes, Clock::time_point now) {
    for (const uint8_t byte : bytes) {
        if (pending.empty()) {
            if (FrameLength(byte) == 0) {
                log.push_back(
                    LoggedFrame{.type = static_cast<char>(byte), .frame = {byte}, .time = now, .dropped = true});
                continue;
            }
            pendingStart = now;
        }
        pending.push_back(byte);
        if (pending.size() == FrameLength(pending[0])) Handle(std::exchange(pending, {}), pendingStart, now);
    }
    lastByte = now;
}

bool RadioEmulator::State::Accepts(uint8_t type) const {
    if (!strict) return true;
    switch (type) {
        case 'P':
        case 'r':
            return true;
        case 'E':
            return mode != Mode::Idle;
        case 'Z':
            return mode == Mode::Playback;
        default:
            return mode != Mode::Idle;  // programming requests; from playback they start programming
    }
}

std::vector<uint8_t> RadioEmulator::State::Execute(std::span<const uint8_t> frame) {
    const uint8_t type = frame[0];
    switch (type) {
        case 'P':
            if (mode != Mode::Playback) mode = Mode::Programming;
            return HandshakeReply();
        case 'r':
            if (mode != Mode::Playback) playing.reset();
            mode = Mode::Playback;
            return HandshakeReply();
        case 'E': {
            const bool playback = mode == Mode::Playback;
            mode = Mode::Idle;
            playing.reset();
            return playback ? HandshakeReply() : std::vector<uint8_t>{kAck};
        }
        case 'Z':
            if (mode == Mode::Playback) {
                if (frame[5] == 1) {
                    playing = BigEndian32(frame, 1);
                } else {
                    playing.reset();
                }
            }
            return {kAck};
        default:
            break;
    }
    // A programming request ends playback: the program may skip the handshake after playback.
    if (mode == Mode::Playback) {
        mode = Mode::Programming;
        playing.reset();
    }
    switch (type) {
        case 0x02:
            return IdentityReply(model, bandCode, version, hardware);
        case 0x03:
            return InfoReply(0x03, text3);
        case 0x04:
            return InfoReply(0x04, text4);
        case 'R': {
            std::array<uint8_t, 16> data{};
            const uint32_t address = BigEndian32(frame, 1);
            memory.Read(address, data);
            return BlockReply(address, data);
        }
        case 'W':
            memory.Write(BigEndian32(frame, 1), frame.subspan(6, 16));
            return {kAck};
        case 'X':
            return CountReply(countOverride.value_or(static_cast<int32_t>(recordings.size())));
        case 'V':
            return EntryReply(FindRecording(BigEndian32(frame, 1)));
        case 'M': {
            const uint32_t index = BigEndian32(frame, 1);
            return DataReply(index, BigEndian32(frame, 5), FindRecording(index));
        }
        default:
            return {};
    }
}

void RadioEmulator::State::Handle(std::vector<uint8_t> frame, Clock::time_point start, Clock::time_point now) {
    const uint8_t type = frame[0];
    LoggedFrame entry{.type = static_cast<char>(type), .frame = frame, .time = now};
    if (!IsWellFormed(frame)) {
        entry.dropped = true;
        log.push_back(std::move(entry));
        return;
    }
    const bool addressed = type == 'R' || type == 'W' || type == 'V' || type == 'M' || type == 'Z';
    if (addressed) entry.address = BigEndian32(frame, 1);
    if (type == 'M') entry.offset = BigEndian32(frame, 5);
    if (!Accepts(type)) {
        log.push_back(std::move(entry));
        return;
    }

    std::vector<const FaultRule*> active;
    for (auto& counted : faults) {
        const auto& rule = counted.rule;
        if (rule.type != 0 && static_cast<uint8_t>(rule.type) != type) continue;
        if (rule.address && (!addressed || *rule.address != entry.address)) continue;
        if (rule.attempts > 0 && counted.matched >= rule.attempts) continue;
        ++counted.matched;
        active.push_back(&rule);
    }
    const auto has = [&](FaultAction action) {
        return std::any_of(active.begin(), active.end(), [&](const FaultRule* r) { return r->action == action; });
    };

    const bool refused = has(FaultAction::NonAck) && (type == 'W' || type == 'Z');
    std::vector<uint8_t> reply = refused ? std::vector<uint8_t>{kRefused} : Execute(frame);

    auto due = now;
    if (pacing) {
        // The frame has arrived only when a real line would have carried its last byte.
        inLineFree = std::max(start, inLineFree) + WireTime(frame.size());
        due = std::max(due, inLineFree);
    }
    std::optional<std::pair<std::size_t, std::chrono::microseconds>> split;
    std::vector<std::pair<uint8_t, std::chrono::microseconds>> strays;
    bool silent = false;
    for (const FaultRule* rule : active) {
        switch (rule->action) {
            case FaultAction::Silent:
                silent = true;
                break;
            case FaultAction::Delay:
                due += rule->delay;
                break;
            case FaultAction::Partial:
                reply.resize(std::min(reply.size(), rule->count));
                break;
            case FaultAction::Split:
                split = {rule->count, rule->delay};
                break;
            case FaultAction::CorruptChecksum:
                if (type == 'R' && reply.size() == kBlockReplyLength) ++reply[kBlockChecksumAt];
                if (type == 'M' && reply.size() == kDataReplyLength) ++reply[kDataChecksumAt];
                break;
            case FaultAction::WrongAddress:
                if (type == 'R' && reply.size() == kBlockReplyLength) {
                    for (int i = 0; i < 4; ++i) reply[1 + i] = static_cast<uint8_t>(rule->wrongAddress >> (24 - 8 * i));
                    ResealBlockReply(reply);
                }
                break;
            case FaultAction::WrongFirstByte:
                if (!reply.empty()) reply[0] = static_cast<uint8_t>(~reply[0]);
                break;
            case FaultAction::WrongLengthByte:
                if (type == 'R' && reply.size() == kBlockReplyLength) {
                    reply[5] = 0x0F;
                    ResealBlockReply(reply);
                }
                break;
            case FaultAction::MissingTrailer:
                if (!reply.empty() && reply.back() == kAck) reply.back() = 0x00;
                break;
            case FaultAction::ExtraBytes:
                reply.insert(reply.end(), rule->count, rule->extraByte);
                break;
            case FaultAction::StrayByteAfter:
                strays.emplace_back(rule->extraByte, rule->delay);
                break;
            case FaultAction::NonAck:
                break;
            case FaultAction::HangUp:
                silent = true;
                hangUpRequested = true;
                break;
        }
    }

    if (!silent && !reply.empty()) {
        entry.reply = reply;
        if (split && split->first < reply.size()) {
            std::vector<uint8_t> rest(reply.begin() + static_cast<std::ptrdiff_t>(split->first), reply.end());
            reply.resize(split->first);
            const auto firstDue = Paced(due, reply.size());
            Enqueue(firstDue, std::move(reply));
            due = Paced(firstDue + split->second, rest.size());
            Enqueue(due, std::move(rest));
        } else {
            due = Paced(due, reply.size());
            Enqueue(due, std::move(reply));
        }
        for (const auto& [byte, delay] : strays) {
            Enqueue(Paced(due + delay, 1), {byte});
            entry.reply.push_back(byte);
        }
    }
    log.push_back(std::move(entry));
}

// ---- the public side ----

RadioEmulator::RadioEmulator() : state_(std::make_unique<State>()) {
    State& s = *state_;
    try {
        s.master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (s.master < 0) ThrowErrno("posix_openpt");
        if (::fcntl(s.master, F_SETFD, FD_CLOEXEC) != 0 || ::fcntl(s.master, F_SETFL, O_NONBLOCK) != 0) {
            ThrowErrno("fcntl");
        }
        if (::grantpt(s.master) != 0 || ::unlockpt(s.master) != 0) ThrowErrno("grantpt");
        std::array<char, 256> name{};
        if (::ptsname_r(s.master, name.data(), name.size()) != 0) ThrowErrno("ptsname");
        s.path = name.data();
        s.slave = ::open(s.path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (s.slave < 0) ThrowErrno("open pty slave");
        // Raw and 8-bit clean: no echo of replies, no line editing, no flow-control bytes, no
        // newline translation.
        termios line{};
        if (::tcgetattr(s.slave, &line) != 0) ThrowErrno("tcgetattr");
        ::cfmakeraw(&line);
        if (::tcsetattr(s.slave, TCSANOW, &line) != 0) ThrowErrno("tcsetattr");
        s.wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (s.wake < 0) ThrowErrno("eventfd");
        s.thread = std::thread([&s] { s.Serve(); });
    } catch (...) {
        CloseFd(s.wake);
        CloseFd(s.slave);
        CloseFd(s.master);
        throw;
    }
}

RadioEmulator::~RadioEmulator() {
    State& s = *state_;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.Wake();
    s.thread.join();
    CloseFd(s.master);
    CloseFd(s.slave);
    CloseFd(s.wake);
}

const std::string& RadioEmulator::devicePath() const { return state_->path; }

void RadioEmulator::SetModel(const std::string& model) {
    std::lock_guard lock(state_->mutex);
    state_->model = model;
}

void RadioEmulator::SetBandCode(uint8_t bandCode) {
    std::lock_guard lock(state_->mutex);
    state_->bandCode = bandCode;
}

void RadioEmulator::SetVersionBytes(std::array<uint8_t, 4> bytes) {
    std::lock_guard lock(state_->mutex);
    state_->version = bytes;
}

void RadioEmulator::SetHardwareByte(uint8_t value) {
    std::lock_guard lock(state_->mutex);
    state_->hardware = value;
}

void RadioEmulator::SetInfoTexts(const std::string& text3, const std::string& text4) {
    std::lock_guard lock(state_->mutex);
    state_->text3 = text3;
    state_->text4 = text4;
}

void RadioEmulator::SetFill(uint8_t fill) {
    std::lock_guard lock(state_->mutex);
    state_->memory.SetFill(fill);
}

void RadioEmulator::PresetEmptyRadio() {
    struct Area {
        uint32_t address;
        std::size_t size;
        uint8_t value;
    };
    // The "1 = used" bitmaps all clear; the contact bitmap (0 = used, its 79 blocks whole) and the
    // contact index (top bit set = none) all FF.
    static constexpr Area kAreas[] = {
        {0x24C1500, 32, 0x00}, {0x24C1300, 2, 0x00},  {0x24C1320, 32, 0x00},      {0x24C1340, 2, 0x00},
        {0x24C0C80, 16, 0x00}, {0x24C1280, 16, 0x00}, {0x24C2600, 16, 0x00},      {0x25C0B10, 32, 0x00},
        {0x1042000, 32, 0x00}, {0x1042080, 8, 0x00},  {0x2640000, 79 * 16, 0xFF}, {0x2600000, 0xFA0, 0xFF},
    };
    std::lock_guard lock(state_->mutex);
    for (const auto& area : kAreas) {
        const std::vector<uint8_t> bytes(area.size, area.value);
        state_->memory.Write(area.address, bytes);
    }
}

void RadioEmulator::Poke(uint32_t address, std::span<const uint8_t> bytes) {
    std::lock_guard lock(state_->mutex);
    state_->memory.Write(address, bytes);
}

std::vector<uint8_t> RadioEmulator::Peek(uint32_t address, std::size_t count) const {
    std::vector<uint8_t> bytes(count);
    std::lock_guard lock(state_->mutex);
    state_->memory.Read(address, bytes);
    return bytes;
}

void RadioEmulator::SeedFromImage(std::span<const uint8_t> image,
                                  const std::vector<std::pair<uint32_t, uint32_t>>& ranges) {
    std::lock_guard lock(state_->mutex);
    for (const auto& [begin, end] : ranges) {
        const std::size_t last = std::min<std::size_t>(end, image.size());
        if (begin < last) state_->memory.Write(begin, image.subspan(begin, last - begin));
    }
}

void RadioEmulator::SetRecordings(std::vector<Recording> recordings) {
    std::lock_guard lock(state_->mutex);
    state_->recordings = std::move(recordings);
}

void RadioEmulator::SetRecordingCountOverride(std::optional<int32_t> count) {
    std::lock_guard lock(state_->mutex);
    state_->countOverride = count;
}

void RadioEmulator::AddFault(const FaultRule& rule) {
    std::lock_guard lock(state_->mutex);
    state_->faults.push_back(CountedRule{rule, 0});
}

void RadioEmulator::ClearFaults() {
    std::lock_guard lock(state_->mutex);
    state_->faults.clear();
}

void RadioEmulator::SetStrict(bool strict) {
    std::lock_guard lock(state_->mutex);
    state_->strict = strict;
}

void RadioEmulator::SetLineSpeedPacing(bool on) {
    std::lock_guard lock(state_->mutex);
    state_->pacing = on;
}

void RadioEmulator::SetIncompleteFrameGap(std::chrono::microseconds gap) {
    {
        std::lock_guard lock(state_->mutex);
        state_->gap = gap;
    }
    state_->Wake();  // the thread may be waiting out the old gap
}

void RadioEmulator::HangUp() {
    std::unique_lock lock(state_->mutex);
    state_->hangUpRequested = true;
    state_->Wake();
    state_->changed.wait(lock, [this] { return state_->hungUp; });
}

RadioEmulator::Mode RadioEmulator::CurrentMode() const {
    std::lock_guard lock(state_->mutex);
    return state_->mode;
}

std::optional<uint32_t> RadioEmulator::PlayingIndex() const {
    std::lock_guard lock(state_->mutex);
    return state_->playing;
}

std::vector<RadioEmulator::LoggedFrame> RadioEmulator::Log() const {
    std::lock_guard lock(state_->mutex);
    return state_->log;
}

void RadioEmulator::ClearLog() {
    std::lock_guard lock(state_->mutex);
    state_->log.clear();
}

bool RadioEmulator::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [&] { return state_->log.size() >= count; });
}

bool RadioEmulator::WaitForBufferedBytes(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [&] { return state_->pending.size() >= count; });
}
