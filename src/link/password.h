#pragma once

// The radio's programming password: its block in the radio memory, the comparison with the
// codeplug's password and the one typed in this run, the password question, and the block a write
// puts back.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "link/memory_map.h"

struct Codeplug;

// The 16-byte password block and the password in its bytes 8 to 11, as link/memory_map.h places
// them.
inline constexpr uint32_t kPassWordBlockAddr = kPasswordBlock;
inline constexpr uint32_t kPassWordAddr = kPasswordBlock + kPasswordOffset;
inline constexpr std::size_t kPassWordLength = kPasswordLength;

// The password the last password block held (trimmed).
extern std::string RadioPassWord;
// The block's 16 bytes as the radio sent them; none before a block has been read in this run.
extern std::optional<std::array<uint8_t, 16>> PassBlockBytes;

// RadioPassWord empty, PassBlockBytes none.
void ResetPassWordState();

// True when the block reply is the password block, after taking its password and its 16 bytes.
bool ParsePassWordBlock(std::span<const uint8_t> reply);
// True when the radio in the reply has no password, or its password equals TypedPassWord or the
// codeplug's (exact, case-sensitive).
bool IsPassWordOK(std::span<const uint8_t> reply, const Codeplug& cp);

// The password question (FrmPassWord): the typed text preset, at most 4 characters taken.
// OK stores the answer, trimmed, as TypedPassWord and returns true; Cancel keeps it.
bool ShowPassWordDialog();

// What asks the question: the label and caption texts and the preset; the typed text, nullopt when
// cancelled. The UI host's input box unless the GUI installed its dialog.
using PassWordQuestion = std::function<std::optional<std::string>(std::string_view label, std::string_view caption,
                                                                  std::string_view preset)>;
// An empty function goes back to the UI host's input box.
void SetPassWordQuestion(PassWordQuestion question);

// After a codeplug block reply has been stored: a block other than the password block, or a
// password that matches, continues the transfer; otherwise the user is asked once, and a password
// still wrong ends the transfer as failed.
void OnCodeplugBlockReply(std::span<const uint8_t> reply);

// Writes the block into the image during an image build: the 16 bytes read from the radio, with
// the codeplug's password in bytes 8 to 11 (0 after its end), and marks it for transfer. Before any
// block was read in the run the other twelve bytes are 0.
void SavePassWordBlock(const Codeplug& cp);
