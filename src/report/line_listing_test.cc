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
  Text pollKey() override {
    ++polls;
    return take();
  }
  Text readLine() override { return Text(); }
  int polls = 0;
  size_t left() const { return keys_.size(); }

 private:
  Text take() {
    if (keys_.empty()) return Text();
    Text k = keys_.front();
    keys_.pop_front();
    return k;
  }
  std::deque<Text> keys_;
};

TEST(LineListingTest, TwoLineNetwork) {
  auto t = loadNetwork(kTwoLineNetwork);
  RecordingScreen screen;
  RecordingDestination destination;
  Sink sink(screen, destination);
  QueuedKeys keys({});
  CountingBuzzer buzzer;
  listAllLines(*t, sink, keys, buzzer);
  EXPECT_EQ(destination.text(),
            "---- 東海道新幹線(新幹線ひかり・こだま[平均時速：176km/h]) ----\n"
            " 1- 1:   0.0km 東京の　東京駅\n"
            " 1- 2: 366.0km 名古屋の　名古屋駅\n"
            " 1- 3: 513.6km 京都の　京都駅\n"
            " 1- 4: 552.6km 大阪の　新大阪駅\n"
            "---- 東海道本線(快速新快速[平均時速：100km/h]) ----\n"
            " 2- 1:   0.0km 京都の　京都駅\n"
            " 2- 2:  42.8km 大阪の　大阪駅\n");
  EXPECT_EQ(screen.log().substr(0, screen.log().find("\n") + 4),
            "<1>---- 東海道新幹線(新幹線ひかり・こだま[平均時速：176km/h]) ----\n<7>");
  EXPECT_NE(screen.log().find("<3>---- 東海道本線"), std::string::npos);
  EXPECT_EQ(buzzer.tones, 8);
  EXPECT_EQ(buzzer.lastLength, 10);
  EXPECT_EQ(keys.polls, 8);
}

TEST(LineListingTest, UndefinedSpeedsAndTrainNamesAfterAGap) {
  auto t = loadNetwork(
      "一駅線\n甲・・乙\n5\n1,1,1\nA,,0\nE\n60\n"
      "空線\n\n3\n1\nE\n60\n"
      "零線\nX\n5\n1\nA,,5\nB,,5\nE\n60\nEOF\n");
  RecordingScreen screen;
  RecordingDestination destination;
  Sink sink(screen, destination);
  QueuedKeys keys({});
  CountingBuzzer buzzer;
  listAllLines(*t, sink, keys, buzzer);
  EXPECT_EQ(destination.text(),
            "---- 一駅線(普通甲[平均時速：  0km/h]) ----\n"
            " 1- 1:   0.0km Aの　A駅\n"
            "---- 空線(急行[平均時速：  0km/h]) ----\n"
            "---- 零線(普通X[平均時速：  0km/h]) ----\n"
            " 3- 1:   5.0km Aの　A駅\n"
            " 3- 2:   5.0km Bの　B駅\n");
}

TEST(LineListingTest, TheSKeyHoldsTheListingAndItsEndKeyIsSwallowed) {
  auto t = loadNetwork(kTwoLineNetwork);
  RecordingScreen screen;
  RecordingDestination destination;
  Sink sink(screen, destination);
  // After the heading: "s" pauses, "S" ends the pause unseen; "x" is ignored.
  QueuedKeys keys({"s", "S", "x"});
  CountingBuzzer buzzer;
  listAllLines(*t, sink, keys, buzzer);
  EXPECT_EQ(keys.left(), 0u);
  EXPECT_EQ(keys.polls, 8);  // the key that ended the pause was not polled
  // Nothing of the pause shows in the results.
  RecordingScreen plainScreen;
  RecordingDestination plain;
  Sink plainSink(plainScreen, plain);
  QueuedKeys none({});
  listAllLines(*t, plainSink, none, buzzer);
  EXPECT_EQ(destination.bytes(), plain.bytes());
  EXPECT_EQ(screen.log(), plainScreen.log());
}

}  // namespace
}  // namespace senrok
