#pragma once
// The driver of a road test on the real event loop: steps that wait for
// their moment, each run once its condition holds from a timer of its own,
// so that a step that opens a modal loop lets the next ones run inside it;
// and real mouse clicks on shown widgets.
#include "platform/form.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace testing_support {

// The shown top-level form of that name, or nullptr.
inline platform::Form* formeMontrée(const QString& nom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<platform::Form*>(w); f && f->Name() == nom && f->isVisible())
      return f;
  return nullptr;
}

// A left click at the centre of a shown control.
inline void clique(const platform::Control& c) {
  ASSERT_TRUE(c.widget() && c.widget()->isVisible()) << c.Name().toStdString();
  QTest::mouseClick(c.widget(), Qt::LeftButton, {}, c.widget()->rect().center());
}

class Pilote {
public:
  void quand(std::function<bool()> condition, std::function<void()> action) {
    étapes_.push_back({std::move(condition), std::move(action)});
  }
  void quandMontrée(const QString& nom, std::function<void(platform::Form&)> action) {
    quand([nom] { return formeMontrée(nom) != nullptr; }, [nom, action] { action(*formeMontrée(nom)); });
  }
  // Runs the event loop until every step has run (false after 30 s).
  bool roule() {
    QEventLoop boucle;
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
      if (étapes_.empty()) {
        if (!enCours_)
          boucle.quit();
        return;
      }
      if (enCours_ || !étapes_.front().condition())
        return;
      auto action = std::move(étapes_.front().action);
      étapes_.pop_front();
      enCours_ = true;
      QTimer::singleShot(0, [this, action] {
        enCours_ = false;
        action();
      });
    });
    sonde.start(10);
    QTimer::singleShot(30000, &boucle, [&] { boucle.exit(1); });
    return boucle.exec() == 0;
  }

private:
  struct Étape {
    std::function<bool()> condition;
    std::function<void()> action;
  };
  std::deque<Étape> étapes_;
  bool enCours_ = false;
};

} // namespace testing_support
