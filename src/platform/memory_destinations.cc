/*
 * Keeps output in memory: open hands out a writer appending to a string that contents later copies
 * out.
 */
#include "platform/memory_destinations.h"

namespace senrok {

// Refers to its creator's members, so it must not outlive it.
class MemoryDestinations::Memory : public OpenDestination {
 public:
  Memory(std::string& bytes, int& closes) : bytes_(bytes), closes_(closes) {}
  void write(const Text& text) override { bytes_ += text; }
  void endLine() override { bytes_ += "\r\n"; }
  void close() override { ++closes_; }

 private:
  std::string& bytes_;
  int& closes_;
};

std::unique_ptr<OpenDestination> MemoryDestinations::open(const Text& name) {
  // Comes before the refusal check, so refused names are recorded too.
  opened_.push_back(name);
  auto refused = refused_.find(name);
  if (refused != refused_.end()) throw SenrokError(refused->second);
  std::string& bytes = contents_[name];
  bytes.clear();  // a file is created or emptied
  return std::make_unique<Memory>(bytes, closes_);
}

// A refused name reads as empty, like one never opened.
std::string MemoryDestinations::contents(const Text& name) const {
  auto it = contents_.find(name);
  return it == contents_.end() ? std::string() : it->second;
}

}  // namespace senrok
