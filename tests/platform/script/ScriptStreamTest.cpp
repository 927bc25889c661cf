#include <gtest/gtest.h>

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "platform/script/ScriptRunner.h"

namespace script_test {
namespace {

// Output that reaches its reader only when flushed, as through a pipe.
class HeldOutput : public std::streambuf {
 public:
  std::string delivered;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<size_t>(count));
    return count;
  }
  int sync() override {
    delivered += pending_;
    pending_.clear();
    return 0;
  }

 private:
  std::string pending_;
};

// Input that hands out one line at a time, as a driving program sends them, and notes what output had
// reached that program when each line was asked for.
class LineByLine : public std::streambuf {
 public:
  LineByLine(std::vector<std::string> lines, const HeldOutput& output) : lines_(std::move(lines)), output_(output) {}
  std::vector<std::string> deliveredBefore;

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    deliveredBefore.push_back(output_.delivered);
    current_ = lines_[next_++] + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(current_[0]);
  }

 private:
  std::vector<std::string> lines_;
  const HeldOutput& output_;
  size_t next_ = 0;
  std::string current_;
};

class ScriptStreamTest : public ScriptFixture {};

TEST_F(ScriptStreamTest, ALineFromAStreamHasItsResultsDeliveredBeforeTheNextIsRead) {
  AddProbe("Probe");
  HeldOutput held;
  std::ostream out(&held);
  LineByLine lines({"echo one", "", "frames 1", "expect Probe ScriptProbe.count == 3", "echo two",
                    "expect Probe ScriptProbe.count == 4"},
                   held);
  std::istream in(&lines);
  platform::ScriptContext context{engine_, log_, out, 1.0 / 60.0};
  const platform::ScriptSummary summary = platform::RunScript(in, "-", context);

  ASSERT_EQ(lines.deliveredBefore.size(), 6u);
  EXPECT_EQ(lines.deliveredBefore[1], "one\n");
  EXPECT_EQ(lines.deliveredBefore[4], "one\nok expect Probe ScriptProbe.count == 3\n");
  // The end of the input ends the run as the end of a file does; a failure names the line by its count
  // of lines read, blank ones included.
  EXPECT_EQ(held.delivered,
            "one\nok expect Probe ScriptProbe.count == 3\ntwo\n"
            "-:6: FAIL expect Probe ScriptProbe.count == 4: expected == 4, got 3\n1 passed, 1 failed\n");
  EXPECT_EQ(summary.passed, 1);
  EXPECT_EQ(summary.failed, 1);
}

}  // namespace
}  // namespace script_test
