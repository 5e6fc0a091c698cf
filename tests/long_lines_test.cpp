// SPDX-License-Identifier: MIT
// Lines longer than any the program writes (its longest printed line is 106 bytes), on each way
// out that gathers a line in a buffer of its own: the printer channel, the printers' character
// set, standard output without a screen, and typed bytes of another set. Each is handed on in
// pieces, whole and in order; none is cut or overruns its buffer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/channels.h"
#include "platform/charset.h"
#include "platform/plain_output.h"
#include "platform/printer_charset.h"
#include "support/fake_host.h"
#include "support/utf8.h"

namespace {

using namespace testing_support;

constexpr std::size_t kLongLine = 600;

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(LongLines, ThePrinterChannelHandsALongLineOnWholeInPieces) {
  FakeHost host;
  FakePrinter printer;
  StartServicesOn(host, printer);
  std::string line(kLongLine, 'A');
  for (std::size_t i = 0; i < line.size(); ++i) line[i] = static_cast<char>('A' + i % 26);
  console::WriteText(console::PrinterOut, line);
  console::EndLine(console::PrinterOut);
  EXPECT_EQ(console::TakeIoStatus(), 0);
  EXPECT_EQ(printer.paper, line + "\r\n");
  EXPECT_GE(printer.linesOffered, 2);
}

// A printer on a regular file is written UTF-8: 2,100 characters of two bytes each fill more
// than the buffer a line is recoded into.
TEST(LongLines, ThePrintersCharacterSetRecodesALongLineWholeInPieces) {
  unsetenv("KALVIMORENA_PRINTER_CHARSET");
  platform::TakePrinterCharset();
  char path[] = "/tmp/kalvimorena-long-line-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  FakePrinter printer;
  console::PrinterDevice* recoding = platform::InPrinterCharset(printer, path);
  const std::string line = std::string(2100, '\x82') + "\r\n";  // é
  EXPECT_TRUE(recoding->WriteLine(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
  EXPECT_TRUE(recoding->EndPrintout());
  close(fd);
  unlink(path);
  EXPECT_EQ(printer.paper, Repeated(Utf8(U'é'), 2100) + "\r\n");
  EXPECT_GE(printer.linesOffered, 2);
}

TEST(LongLines, StandardOutputTakesALongLineWholeInPieces) {
  setenv("LC_ALL", "C.UTF-8", 1);
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  std::fflush(stdout);
  const int savedStdout = dup(STDOUT_FILENO);
  dup2(pipeFds[1], STDOUT_FILENO);
  close(pipeFds[1]);
  bool written = false;
  {
    platform::StandardOutputPrinter printer;
    const std::string line = std::string(kLongLine, '\x82') + "\r\n";
    written = printer.WriteLine(reinterpret_cast<const std::uint8_t*>(line.data()), line.size());
  }
  dup2(savedStdout, STDOUT_FILENO);
  close(savedStdout);
  unsetenv("LC_ALL");
  std::string got;
  char buffer[4096];
  for (ssize_t count; (count = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
    got.append(buffer, static_cast<std::size_t>(count));
  }
  close(pipeFds[0]);
  EXPECT_TRUE(written);
  EXPECT_EQ(got, Repeated(Utf8(U'é'), kLongLine) + "\n");
}

// Given less room than the UTF-8 of what came, the decoder writes what fits and no further.
TEST(LongLines, TypedBytesOfAnotherSetNeverOverrunTheRoomGiven) {
  platform::CharsetDecoder decoder;
  ASSERT_TRUE(decoder.Open("ISO-8859-2"));
  const std::string typed(kLongLine, '\xEC');  // ě, two bytes of UTF-8
  std::uint8_t out[kLongLine + 16];
  std::memset(out, '#', sizeof out);
  const std::size_t room = kLongLine;  // half of what the whole would need
  const std::size_t count =
      decoder.Decode(reinterpret_cast<const std::uint8_t*>(typed.data()), typed.size(), out, room);
  EXPECT_GT(count, 0u);
  EXPECT_LE(count, room);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), count), Repeated(Utf8(U'ě'), count / 2));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out) + room, 16), std::string(16, '#'));
}

}  // namespace
