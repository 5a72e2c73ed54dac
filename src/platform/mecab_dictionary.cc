#include "platform/mecab_dictionary.h"

#include <mecab.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "text/utf8.h"

namespace senrok {
namespace {

// The field of a feature line of comma-separated fields, some quoted.
std::string_view featureField(std::string_view feature, int field) {
  int at = 0;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i <= feature.size(); ++i) {
    if (i < feature.size() && feature[i] == '"') quoted = !quoted;
    if (i == feature.size() || (feature[i] == ',' && !quoted)) {
      if (at == field) {
        std::string_view f = feature.substr(start, i - start);
        if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
        return f;
      }
      ++at;
      start = i + 1;
    }
  }
  return {};
}

// Katakana as hiragana; nothing when anything else than kana and the long
// vowel mark is left.
std::optional<std::string> hiraganaOf(std::string_view kana) {
  std::string out;
  for (char32_t c : codePointsOf(kana)) {
    // The small ヶ and ヵ of a name (駒ヶ根, 尼ヶ坂), which the dictionary
    // keeps as they are written, are read が and か.
    if (c == U'ヶ' || c == U'ゖ') c = U'が';
    if (c == U'ヵ' || c == U'ゕ') c = U'か';
    if (c >= 0x30A1 && c <= 0x30F6) c -= 0x60;
    if (!((c >= 0x3041 && c <= 0x3096) || c == 0x30FC)) return std::nullopt;
    out += utf8Of(c);
  }
  return out;
}

}  // namespace

struct MecabDictionary::Opened {
  ~Opened() {
    delete lattice;
    delete tagger;
    delete model;
  }
  MeCab::Model* model = nullptr;
  MeCab::Tagger* tagger = nullptr;
  MeCab::Lattice* lattice = nullptr;
  int readingField = 0;
};

std::vector<MecabDictionaryFile> debianMecabDictionaries() {
  return {{"/var/lib/mecab/dic/ipadic-utf8", 7}};
}

MecabDictionary::MecabDictionary(std::vector<MecabDictionaryFile> files, int readingsEach)
    : files_(std::move(files)), readingsEach_(readingsEach) {}

MecabDictionary::~MecabDictionary() = default;

void MecabDictionary::open() {
  if (opened_) return;
  opened_ = true;
  for (const MecabDictionaryFile& file : files_) {
    auto d = std::make_unique<Opened>();
    d->readingField = file.readingField;
    // -r: no resource file of its own; the dictionary's own settings.
    std::string arguments = "-r /dev/null -d " + file.directory + " -l 1";
    d->model = MeCab::createModel(arguments.c_str());
    if (!d->model) continue;
    d->tagger = d->model->createTagger();
    d->lattice = d->model->createLattice();
    if (d->tagger && d->lattice) dictionaries_.push_back(std::move(d));
  }
}

std::string MecabDictionary::identity() {
  // The rules by which a reading is taken from MeCab's answer: a new
  // number whenever they change, so that readings kept by the old ones go.
  constexpr int kReadingRules = 2;
  std::string id = "mecab rules " + std::to_string(kReadingRules) + ", " +
                   std::to_string(readingsEach_) + " best";
  for (const MecabDictionaryFile& file : files_) {
    struct stat st;
    std::string dictionary = file.directory + "/sys.dic";
    if (::stat(dictionary.c_str(), &st) != 0) continue;
    id += "; " + dictionary + " field " + std::to_string(file.readingField) + " " +
          std::to_string(st.st_size) + " bytes " + std::to_string(st.st_mtim.tv_sec) + "." +
          std::to_string(st.st_mtim.tv_nsec);
  }
  return id;
}

bool MecabDictionary::available() {
  open();
  return !dictionaries_.empty();
}

std::vector<std::string> MecabDictionary::readingsOf(std::string_view utf8) {
  open();
  std::string sentence(utf8);
  std::vector<std::vector<std::string>> each;
  for (const auto& d : dictionaries_) {
    std::vector<std::string> readings;
    d->lattice->set_sentence(sentence.c_str());
    d->lattice->set_request_type(MECAB_NBEST);
    if (!d->tagger->parse(d->lattice)) continue;
    for (int k = 0; k < readingsEach_ && (k == 0 || d->lattice->next()); ++k) {
      std::string reading;
      bool whole = true;
      for (const MeCab::Node* node = d->lattice->bos_node()->next;
           node && node->stat != MECAB_EOS_NODE; node = node->next) {
        std::string_view field = featureField(node->feature, d->readingField);
        // A word the dictionary does not know keeps its own characters.
        std::optional<std::string> kana = hiraganaOf(
            field.empty() || field == "*" ? std::string_view(node->surface, node->length) : field);
        if (!kana) {
          whole = false;
          break;
        }
        reading += *kana;
      }
      if (whole && !reading.empty()) readings.push_back(reading);
    }
    each.push_back(std::move(readings));
  }
  std::vector<std::string> merged;
  for (size_t k = 0; k < static_cast<size_t>(readingsEach_); ++k) {
    for (const std::vector<std::string>& readings : each) {
      if (k < readings.size() &&
          std::find(merged.begin(), merged.end(), readings[k]) == merged.end()) {
        merged.push_back(readings[k]);
      }
    }
  }
  return merged;
}

}  // namespace senrok
