#include "support/as_ordinary_user.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scripted_ui_host.h"

std::vector<std::string> MessagesWhereModesBind(const std::function<void()>& act) {
    if (::geteuid() != 0) {
        ScriptedUiHost ui;
        act();
        std::vector<std::string> texts;
        for (const auto& message : ui.messages) texts.push_back(message.text);
        return texts;
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {"no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        ScriptedUiHost ui;
        act();
        for (const auto& message : ui.messages) {
            const std::string text = message.text + '\0';
            if (::write(pipeEnds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(3);
        }
        // A check that failed in here is printed but never reaches the parent's test: the exit tells it.
        ::_exit(::testing::Test::HasFailure() ? 4 : 0);
    }
    ::close(pipeEnds[1]);
    std::string all;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        all.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {"the child failed"};
    }
    std::vector<std::string> texts;
    for (std::size_t start = 0, end; (end = all.find('\0', start)) != std::string::npos; start = end + 1) {
        texts.push_back(all.substr(start, end - start));
    }
    return texts;
}
