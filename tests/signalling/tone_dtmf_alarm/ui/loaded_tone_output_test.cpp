// The program's tone output from the module beside it: found where the program looks for it, and
// without it (missing, a file that is no module, or a module of another build) every step still keeps
// its time, quietly.

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "main_window/main_window_fixture.h"
#include "platform/paths.h"
#include "signalling/tone_dtmf_alarm/ui/loaded_tone_output.h"
#include "signalling/tone_dtmf_alarm/ui/tone_sound_module.h"
#include "support/qt_wait.h"

namespace {

enum class ModuleAt { BesideTheProgram, Missing, NotAModule, OfAnotherBuild };

struct ModuleCase {
    const char* name;
    ModuleAt where;
    bool loads;
};

TEST(LoadedToneOutputTest, StepsKeepTheirTimeWhetherOrNotTheModuleLoads) {
    TestApp();
    TempDir dir;
    dir.write("not-a-module.so", "plain text");
    const ModuleCase cases[] = {
        {"beside the program", ModuleAt::BesideTheProgram, true},
        {"missing", ModuleAt::Missing, false},
        {"not a module", ModuleAt::NotAModule, false},
        {"of another build", ModuleAt::OfAnotherBuild, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LoadedToneOutput> output;
        if (c.where == ModuleAt::BesideTheProgram) {
            ASSERT_TRUE(std::filesystem::exists(ProgramDir() / kToneModuleFileName));
            output = std::make_unique<LoadedToneOutput>();
        } else if (c.where == ModuleAt::OfAnotherBuild) {
            const auto module = ProgramDir() / "vr70m-tone-output-of-another-build.so";
            ASSERT_TRUE(std::filesystem::exists(module));
            output = std::make_unique<LoadedToneOutput>(module);
        } else {
            output = std::make_unique<LoadedToneOutput>(
                c.where == ModuleAt::Missing ? dir.file("missing.so") : dir.file("not-a-module.so"));
        }
        EXPECT_FALSE(output->SoundCardLoaded());  // nothing is loaded before the first tone

        bool cancelledDone = false;
        output->Start({1000, 30}, [&cancelledDone] { cancelledDone = true; });
        EXPECT_EQ(output->SoundCardLoaded(), c.loads);
        output->Cancel();

        bool done = false;
        QElapsedTimer clock;
        clock.start();
        output->Start({440, 60}, [&done] { done = true; });
        EXPECT_FALSE(done);
        WAIT_TRUE(done);
        EXPECT_GE(clock.elapsed(), 60);
        EXPECT_FALSE(cancelledDone);  // 30 ms were over long ago: a cancelled step never ends

        // Nothing was shown.
        for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_FALSE(widget->isVisible());
    }
}

}  // namespace
