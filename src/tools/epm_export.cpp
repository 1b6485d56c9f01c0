#include "tools/epm_export.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "link/channel_image.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "link/storable_texts.h"
#include "main_window/grid/cell_formatters.h"
#include "platform/codepage.h"
#include "platform/streaming_file_writer.h"

SparseList<std::string, kEpmSummaryCapacity> EpmSummaryLines;
int16_t EpmChannelCount = 0;

namespace {

constexpr int32_t kPowerText = 10057;
constexpr int32_t kBandwidthText = 10061;
constexpr int32_t kChannelTypeText = 10053;
constexpr std::string_view kLineEnd = "\r\n";

// The decimal line of every byte value.
struct ByteLine {
    std::array<char, 5> text{};
    std::size_t size = 0;
};

const std::array<ByteLine, 256>& ByteLines() {
    static const auto lines = [] {
        std::array<ByteLine, 256> all{};
        for (int v = 0; v < 256; ++v) {
            const std::string text = std::to_string(v) + std::string(kLineEnd);
            std::copy(text.begin(), text.end(), all[static_cast<std::size_t>(v)].text.begin());
            all[static_cast<std::size_t>(v)].size = text.size();
        }
        return all;
    }();
    return lines;
}

// Turns bytes into their lines through one large buffer handed to the sink when full.
class LineWriter {
  public:
    explicit LineWriter(ByteSink& sink) : sink_(sink), buffer_(kBufferSize, '\0') {}

    bool Text(std::string_view bytes) {
        if (bytes.size() > kBufferSize - used_ && !Flush()) return false;
        if (bytes.size() > kBufferSize) return sink_.Write(bytes);
        bytes.copy(buffer_.data() + used_, bytes.size());
        used_ += bytes.size();
        return true;
    }

    bool Bytes(std::span<const uint8_t> values) {
        const auto& lines = ByteLines();
        constexpr std::size_t kRun = 4096;
        // Runs of zero bytes, most of the image, are copied from a ready-made run of "0" lines.
        static const std::string zeros = [] {
            std::string run;
            for (std::size_t i = 0; i < kRun; ++i) run += "0\r\n";
            return run;
        }();
        while (!values.empty()) {
            const std::size_t count = std::min(kRun, values.size());
            if (kBufferSize - used_ < count * 5 && !Flush()) return false;
            const auto run = values.first(count);
            static const std::array<uint8_t, kRun> zeroBytes{};
            if (count == kRun && std::memcmp(run.data(), zeroBytes.data(), kRun) == 0) {
                std::memcpy(buffer_.data() + used_, zeros.data(), zeros.size());
                used_ += zeros.size();
            } else {
                char* out = buffer_.data() + used_;
                for (const uint8_t v : run) {
                    const ByteLine& line = lines[v];
                    std::memcpy(out, line.text.data(), line.text.size());  // the whole 5, only size kept
                    out += line.size;
                }
                used_ = static_cast<std::size_t>(out - buffer_.data());
            }
            values = values.subspan(count);
        }
        return true;
    }

    bool Flush() {
        if (used_ == 0) return true;
        const bool ok = sink_.Write(std::string_view(buffer_.data(), used_));
        used_ = 0;
        return ok;
    }

  private:
    static constexpr std::size_t kBufferSize = std::size_t{4} << 20;
    ByteSink& sink_;
    std::string buffer_;
    std::size_t used_ = 0;
};

// The streaming writer as a sink.
class StreamingFileSink : public ByteSink {
  public:
    explicit StreamingFileSink(const std::filesystem::path& file) : writer_(file) {}
    bool ok() const { return writer_.ok(); }
    bool Write(std::string_view bytes) override { return writer_.Write(bytes); }
    bool Finish() override { return writer_.Commit(); }

  private:
    StreamingFileWriter writer_;
};

std::string Number(int value) { return std::to_string(value); }

}  // namespace

std::unique_ptr<ByteSink> OpenEpmFileSink(const std::filesystem::path& file) {
    auto sink = std::make_unique<StreamingFileSink>(file);
    if (!sink->ok()) return nullptr;
    return sink;
}

void AddEpmLine(int column, std::string_view name, std::string_view value) {
    if (column < 0 || column >= kEpmLinesPerChannel || EpmChannelCount < 0) return;
    const std::size_t index =
        static_cast<std::size_t>(EpmChannelCount) * kEpmLinesPerChannel + static_cast<std::size_t>(column);
    if (index >= kEpmSummaryCapacity) return;
    std::string line(name);
    line += '|';
    line += value;
    EpmSummaryLines[index] = std::move(line);
}

void AddEpmChannelSummary(const ChannelData& ch, int16_t displayOffset, int16_t radioOffset) {
    if (EpmChannelCount < 0 ||
        (static_cast<std::size_t>(EpmChannelCount) + 1) * kEpmLinesPerChannel > kEpmSummaryCapacity) {
        return;
    }
    AddEpmLine(0, "显示信道ID", Number(ch.ID + displayOffset));
    AddEpmLine(1, "通信信道ID", Number(ch.ID + radioOffset));
    AddEpmLine(2, "接收频率", FormatFreq(ch.RX_Fre));
    AddEpmLine(3, "发射频率", GetTxFreqVar(ch));
    AddEpmLine(4, "解码", GetToneText(ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS));
    AddEpmLine(5, "编码", GetToneText(ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS));
    AddEpmLine(6, "功率", GetLanguageText(kPowerText + ch.Power));
    AddEpmLine(7, "宽窄带", GetLanguageText(kBandwidthText + ch.WN));
    AddEpmLine(8, "可选信令", GetSignalCodeText(ch.RPGA, ch.DTMFCode, ch.RPGRCODE_2T, ch.RPGRCODE_5T));
    AddEpmLine(9, "信道类型", GetLanguageText(kChannelTypeText + ch.Type));
    ++EpmChannelCount;
}

void ReadEpmCategories(const std::array<bool, kEpmCategoryCount>& ticked) {
    for (std::size_t i = 0; i < kEpmCategoryCount; ++i) EpmWriteFlags[i] = ticked[i] ? 1 : 0;
}

EpmSession::EpmSession() {
    SetChannelSummaryHook(AddEpmChannelSummary);
    SetEpmClearHook([] { EpmChannelCount = 0; });
    EpmMode = true;
    MarkPassBlocks = false;
}

EpmSession::~EpmSession() {
    MarkPassBlocks = true;
    EpmMode = false;
    SetChannelSummaryHook({});
    SetEpmClearHook({});
}

bool WriteEpm(ByteSink& sink) {
    LineWriter out(sink);
    const int count = std::max<int>(0, std::min<int>(EpmChannelCount, kEpmSummaryCapacity / kEpmLinesPerChannel));
    if (!out.Text(Number(count) + "," + Number(kEpmLinesPerChannel) + std::string(kLineEnd))) return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count) * kEpmLinesPerChannel; ++i) {
        if (!out.Text("\"" + Utf8ToCp936(std::as_const(EpmSummaryLines)[i]) + "\"" + std::string(kLineEnd))) return false;
    }
    return out.Bytes(EpmBlockMap().Entries()) && out.Bytes(CommData()) && out.Flush();
}

bool WriteEpmFile(const std::filesystem::path& file, const SinkOpener& open) {
    bool written = false;
    try {
        const auto sink = open ? open(file) : OpenEpmFileSink(file);
        written = sink != nullptr && WriteEpm(*sink) && sink->Finish();
    } catch (...) {
        written = false;
    }
    if (!written) Ui().ShowMessage(kEpmFileErrorText);
    return written;
}

bool ExportEpmFile(const std::filesystem::path& file, const SinkOpener& open) {
    // Before the build, which would fail on such a text only after compacting the contacts.
    if (RefuseUnstorableTexts(CurrentCodeplug)) return false;
    CommObjects = {0, 1};
    ClearCommData();
    SetCommDataAll(CurrentCodeplug);
    // The build compacted the live contact list and re-linked its references.
    Ui().Notify(UiEvent::CodeplugReplaced);
    if (!ImageReady) return false;
    return WriteEpmFile(file, open);
}

FileDialogRequest EpmFileRequest() {
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.filter = "电调生产频 (*.EPM)|*.EPM";
    return request;
}

bool EpmExportCommand(const std::array<bool, kEpmCategoryCount>& ticked, const SinkOpener& open) {
    ReadEpmCategories(ticked);
    const auto file = Ui().AskFileName(EpmFileRequest());
    if (!file || file->empty()) return false;
    ExportEpmFile(*file, open);
    return true;
}

std::array<bool, kEpmCategoryCount> EpmCategoriesTicked() {
    std::array<bool, kEpmCategoryCount> ticked{};
    for (std::size_t i = 0; i < kEpmCategoryCount; ++i) ticked[i] = EpmWriteFlags[i] > 0;
    return ticked;
}

void ResetEpmExport() {
    EpmSummaryLines = {};
    EpmChannelCount = 0;
}
