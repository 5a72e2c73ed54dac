/*
 * Sends lines through a Sink without a screen, so each part is converted into the destination's
 * buffer as it comes. The bytes reach the MemoryStream only on a flush: an explicit one, one that
 * makes room, or the destructor's. Each check therefore follows one of these.
 */
#include "output/stream_destination.h"

#include <gtest/gtest.h>

#include "output/sink.h"
#include "support/memory_stream.h"
#include "text/sjis.h"

namespace senrok {
namespace {

// One line of each kind of part: converted text, a fixed text of the
// program, ASCII from a mask.
void writeLine(Sink& sink) {
  static const Text distance = sj("距離は");
  static const Mask km(kDistanceMask);
  sink.part(sj("東京－大阪"));
  sink.part(distance);
  sink.part(km, {556.4f});
  sink.endLine();
}

TEST(StreamDestinationTest, WritesEachKindOfPartInTheChosenEncoding) {
  for (bool sjis : {false, true}) {
    MemoryStream stream;
    {
      // Destroyed before the check, because this short line leaves the buffer only in the
      // destructor.
      StreamDestination destination(stream, sjis);
      Sink sink(destination);
      writeLine(sink);
    }
    std::string utf8 = "東京－大阪距離は 556.4km  ";
    EXPECT_EQ(stream.bytes(), sjis ? sj(utf8) + "\r\n" : utf8 + "\n");
  }
}

TEST(StreamDestinationTest, HandsOverWholeLinesOnly) {
  MemoryStream stream;
  StreamDestination destination(stream, false);
  Sink sink(destination);
  writeLine(sink);
  sink.part(sj("途中"));
  // The open part, 6 bytes in UTF-8, moves to the front of the buffer and waits for endLine.
  destination.flush();
  EXPECT_EQ(stream.bytes(), "東京－大阪距離は 556.4km  \n");
  sink.endLine();
  destination.flush();
  EXPECT_EQ(stream.bytes(), "東京－大阪距離は 556.4km  \n途中\n");
}

TEST(StreamDestinationTest, ALineLongerThanTheBufferComesWhole) {
  MemoryStream stream;
  Text name(300000, '\x88');  // 0x8888 is a character: 150,000 of them
  {
    StreamDestination destination(stream, false);
    Sink sink(destination);
    writeLine(sink);
    // Outgrows the 32,768-byte buffer, so makeRoom flushes the line before it, then enlarges the
    // buffer.
    sink.line(name);
    writeLine(sink);
  }
  std::string line = "東京－大阪距離は 556.4km  \n";
  EXPECT_EQ(stream.bytes(), line + sjisToUtf8(name) + "\n" + line);
}

}  // namespace
}  // namespace senrok
