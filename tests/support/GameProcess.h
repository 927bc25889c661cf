#pragma once
// The game's own executable run as a child process, the way a player or another program starts it:
// arguments, lines on standard input, and what comes back (exit code or signal, output, errors).

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct GameExit {
  int code = -1;    // the exit code, when it exited
  int signal = 0;   // the signal that ended it, if one did
  std::string out;  // standard output
  std::string err;  // standard error
};

class GameProcess {
 public:
  // Starts `EMBERLINE_GAME` with `arguments`; standard input stays open for Send until Close. With
  // `user`, the child gives up root for that user id first.
  explicit GameProcess(const std::vector<std::string>& arguments, std::optional<uid_t> user = std::nullopt) {
    int in[2], out[2];
    // Errors go to a file, so that a long error output never blocks the child while output is read.
    char errName[] = "/tmp/emberline-err-XXXXXX";
    err_ = ::mkostemp(errName, O_CLOEXEC);
    ::unlink(errName);
    // Close-on-exec, so that a second game started meanwhile holds no end of this one's pipes (its
    // standard input would never end).
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || err_ < 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::dup2(err_, 2);
      for (int fd : {in[0], in[1], out[0], out[1], err_}) ::close(fd);
      ::alarm(120);  // a run that hangs ends, and the test fails instead of waiting for ever
      if (user && (::setgid(*user) != 0 || ::setuid(*user) != 0)) ::_exit(126);
      std::vector<char*> words{const_cast<char*>(EMBERLINE_GAME)};
      for (const std::string& word : arguments) words.push_back(const_cast<char*>(word.c_str()));
      words.push_back(nullptr);
      ::execv(EMBERLINE_GAME, words.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  ~GameProcess() {
    Close();
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {out_, err_})
      if (fd >= 0) ::close(fd);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  void Send(const std::string& lines) const {
    for (size_t sent = 0; sent < lines.size();) {
      const ssize_t n = ::write(in_, lines.data() + sent, lines.size() - sent);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }
  void Close() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
  }
  // Reads standard output until a line holds `text`; false when the output ends first.
  bool AwaitOutput(const std::string& text) {
    char c;
    std::string line;
    while (::read(out_, &c, 1) == 1) {
      exit_.out += c;
      if (c != '\n') {
        line += c;
        continue;
      }
      if (line.find(text) != std::string::npos) return true;
      line.clear();
    }
    return false;
  }
  void Signal(int signal) const { ::kill(pid_, signal); }

  // Waits for the end, reading what is left of both outputs.
  GameExit Wait() {
    Close();
    Drain(out_, exit_.out);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ::lseek(err_, 0, SEEK_SET);
    Drain(err_, exit_.err);
    waited_ = true;
    if (WIFEXITED(status)) exit_.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) exit_.signal = WTERMSIG(status);
    return exit_;
  }

 private:
  static void Drain(int fd, std::string& into) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) into.append(buffer, static_cast<size_t>(n));
  }

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  bool waited_ = false;
  GameExit exit_;
};

}  // namespace test
