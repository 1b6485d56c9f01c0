#pragma once

// Every bad cell of one import, gathered before anything is asked or merged: an import is refused as a
// whole, and the user learns every place to mend at once instead of one per try. This is the single
// place a refusal goes; a check that refuses a cell (a field setter's ImportFieldFailure, a record
// number, a line that does not fit its header) adds its place and reason here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ImportProblems {
  public:
    // How many places the refusal lists; the rest are counted.
    static constexpr std::size_t kListed = 500;

    // Starts the places of one file: its heading line ("ImportFromFileError---0--path") is written before
    // its first place.
    void BeginFile(std::string heading);
    // A bad place of the current file: `where` says line and column ("Line 3, column 9 (\"Name\")"),
    // `why` what is wrong with it. An empty `where` is the file as a whole.
    void Add(std::string_view where, std::string_view why);

    bool empty() const { return count_ == 0; }
    std::size_t count() const { return count_; }
    // The places of the current file so far (0 when none).
    std::size_t countInFile() const { return countInFile_; }

    // The current file's heading and places, one a line (the first kListed of the import at most).
    std::string FileMessage() const;
    // The refusal of the whole import: what happened and how many places need mending.
    std::string Summary() const;
    // Every file's heading and places, the first kListed places in all, then how many more there were.
    std::vector<std::string> Lines() const;

  private:
    struct File {
        std::string heading;
        std::vector<std::string> places;
    };
    std::vector<File> files_;
    std::size_t count_ = 0;
    std::size_t countInFile_ = 0;
};
