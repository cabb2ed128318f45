#pragma once
// Readable names for the cases of parameterised tests: each case is named
// after how it prints (its PrintTo, or the text itself), reduced to what a
// test name may hold, so that a case keeps its name from run to run.
//
//   INSTANTIATE_TEST_SUITE_P(Items, Plateaux, testing::Values(...),
//                            testing_support::ParamName());
#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <type_traits>

namespace testing_support {

// Letters lose their accents, digits stay, a minus before a digit becomes
// "m", anything else one underscore; at most 60 characters, "empty" for
// nothing.
inline std::string testName(const QString& printed) {
  std::string name;
  for (qsizetype i = 0; i < printed.size() && name.size() < 60; ++i) {
    QChar c = printed.at(i);
    if (c.decompositionTag() == QChar::Canonical)
      c = c.decomposition().at(0);
    if (c == u'œ' || c == u'Œ' || c == u'æ' || c == u'Æ') {
      name += c.isUpper() ? (c == u'Œ' ? "Oe" : "Ae") : (c == u'œ' ? "oe" : "ae");
    } else if (c.unicode() < 128 && c.isLetterOrNumber()) {
      name += char(c.unicode());
    } else if (c == u'-' && i + 1 < printed.size() && printed.at(i + 1).isDigit() &&
               (name.empty() || name.back() == '_')) {
      name += 'm';
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_')
    name.pop_back();
  return name.empty() ? std::string("empty") : name;
}

template <class T>
QString printed(const T& value) {
  if constexpr (std::is_convertible_v<T, const char*>)
    return QString::fromUtf8(static_cast<const char*>(value));
  else if constexpr (std::is_same_v<T, QString>)
    return value;
  else if constexpr (std::is_same_v<T, std::string>)
    return QString::fromStdString(value);
  else
    return QString::fromStdString(::testing::PrintToString(value));
}

struct ParamName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    const QString text = printed(info.param);
    if (text.contains(QLatin1String("-byte object <"))) {
      std::fprintf(stderr, "A parameter of type %s prints as its bytes: give it a PrintTo.\n",
                   ::testing::internal::GetTypeName<T>().c_str());
      std::abort();
    }
    // Names are unique within one instantiation, whose cases come in order
    // from index 0: a name met again takes the case's index.
    static std::set<std::string> taken;
    if (info.index == 0)
      taken.clear();
    std::string name = testName(text);
    if (!taken.insert(name).second) {
      name += '_' + std::to_string(info.index);
      taken.insert(name);
    }
    return name;
  }
};

} // namespace testing_support
