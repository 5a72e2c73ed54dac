/*
 * Runs the whole listing against recording doubles and compares the text sent to the destination,
 * the screen log and the counts of tones and key polls. Keys are queued beforehand, so a pause
 * starts and ends without anyone typing.
 */
#include "report/line_listing.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/network.h"
#include "support/recording_sink.h"

namespace senrok {
namespace {

// Keys waiting one per poll, in order; waitKey takes the next one.
class QueuedKeys : public Keyboard {
 public:
  explicit QueuedKeys(std::deque<Text> keys) : keys_(std::move(keys)) {}
  Text waitKey() override { return take(); }
  // Only polls are counted. A key taken by waitKey during a pause leaves the count alone, which
  // lets a test tell the two apart.
  Text pollKey() override {
    ++polls;
    return take();
  }
  TypedLine readLine(const LineAids&) override { return {}; }
  int polls = 0;
  size_t left() const { return keys_.size(); }

 private:
  // An empty queue gives an empty text, so waitKey returns at once instead of blocking the test.
  Text take() {
    if (keys_.empty()) return Text();
    Text k = keys_.front();
    keys_.pop_front();
    return k;
  }
  std::deque<Text> keys_;
};

struct Listed {
  std::string screen, destination, bytes;
  int tones, lastLength, polls;
  size_t keysLeft;
};

// The doubles live only for this call, so everything a test looks at is copied into the result.
Listed list(const RailwayTables& tables, std::deque<Text> keys = {}) {
  RecordingScreen screen;
  RecordingDestination destination;
  Sink sink(screen, destination);
  QueuedKeys keyboard(std::move(keys));
  CountingBuzzer buzzer;
  listAllLines(tables, sink, keyboard, buzzer);
  return {screen.log(),      destination.text(), destination.bytes(), buzzer.tones,
          buzzer.lastLength, keyboard.polls,     keyboard.left()};
}

TEST(LineListingTest, TwoLineNetwork) {
  Listed l = list(*loadNetwork(kTwoLineNetwork));
  EXPECT_EQ(l.destination,
            "---- 東海道新幹線(新幹線ひかり・こだま[平均時速：176km/h]) ----\n"
            " 1- 1:   0.0km 東京の　東京駅\n"
            " 1- 2: 366.0km 名古屋の　名古屋駅\n"
            " 1- 3: 513.6km 京都の　京都駅\n"
            " 1- 4: 552.6km 大阪の　新大阪駅\n"
            "---- 東海道本線(快速新快速[平均時速：100km/h]) ----\n"
            " 2- 1:   0.0km 京都の　京都駅\n"
            " 2- 2:  42.8km 大阪の　大阪駅\n");
  // The heading starts in the colour of its kind, <1>, and <7> follows its line feed. The + 4
  // takes in the line feed and those three characters.
  EXPECT_EQ(l.screen.substr(0, l.screen.find("\n") + 4),
            "<1>---- 東海道新幹線(新幹線ひかり・こだま[平均時速：176km/h]) ----\n<7>");
  EXPECT_NE(l.screen.find("<3>---- 東海道本線"), std::string::npos);
  // Two headings and six stations make eight rows, with one tone and one poll each.
  EXPECT_EQ(l.tones, 8);
  EXPECT_EQ(l.lastLength, 10);
  EXPECT_EQ(l.polls, 8);
}

// The three lines reach each case of speed 0: one station, no station, and two stations both at 5
// km. The first also shows that 乙 after the empty slot is not printed.
TEST(LineListingTest, UndefinedSpeedsAndTrainNamesAfterAGap) {
  Listed l =
      list(*loadNetwork("一駅線\n甲・・乙\n5\n1,1,1\nA,,0\nE\n60\n"
                        "空線\n\n3\n1\nE\n60\n"
                        "零線\nX\n5\n1\nA,,5\nB,,5\nE\n60\nEOF\n"));
  EXPECT_EQ(l.destination,
            "---- 一駅線(普通甲[平均時速：  0km/h]) ----\n"
            " 1- 1:   0.0km Aの　A駅\n"
            "---- 空線(急行[平均時速：  0km/h]) ----\n"
            "---- 零線(普通X[平均時速：  0km/h]) ----\n"
            " 3- 1:   5.0km Aの　A駅\n"
            " 3- 2:   5.0km Bの　B駅\n");
}

TEST(LineListingTest, TheSKeyHoldsTheListingAndItsEndKeyIsSwallowed) {
  auto t = loadNetwork(kTwoLineNetwork);
  // After the heading: "s" pauses, "S" ends the pause unseen; "x" is ignored.
  Listed paused = list(*t, {"s", "S", "x"});
  // "s" is polled after the heading, "S" is taken by the pause, and "x" goes to the next poll, so
  // none is left.
  EXPECT_EQ(paused.keysLeft, 0u);
  EXPECT_EQ(paused.polls, 8);  // the key that ended the pause was not polled
  // Nothing of the pause shows in the results.
  Listed plain = list(*t);
  EXPECT_EQ(paused.bytes, plain.bytes);
  EXPECT_EQ(paused.screen, plain.screen);
}

TEST(LineListingTest, LongNamesPrintInFull) {
  std::string name(400, 'N');
  // The first station has no name of its own, so its long place name is printed twice in the row.
  Listed l = list(*loadNetwork("線\nT\n5\n1\n" + name + ",,0\nB," + name + "x,10\nE\n60\nEOF\n"));
  EXPECT_NE(l.destination.find(" 1- 1:   0.0km " + name + "の　" + name + "駅\n"),
            std::string::npos);
  EXPECT_NE(l.destination.find(" 1- 2:  10.0km Bの　" + name + "x駅\n"), std::string::npos);
}

}  // namespace
}  // namespace senrok
