#pragma once
// The driver of a road test on the real event loop: steps that wait for
// their moment (a form shown, a frame visible), each run once its condition
// holds from a timer of its own, so that a step that opens a modal loop
// lets the next ones run inside it; clicks are real mouse events.
//
//   testing_support::Pilote pilote;
//   pilote.quandMontrée("Résultats", [](platform::Form& f) { ... });
//   ASSERT_TRUE(pilote.roule());
#include "platform/controls.h"
#include "platform/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace testing_support {

// The shown top-level form of that name, or null.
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

// A click as the window system gives it: posted, so that the screen it
// opens runs its modal loop from the event loop, not from inside the caller
// (a pupil driven by a timer).
inline void posteClic(QWidget* w, const QPoint& où) {
  const QPointF local(où), global(w->mapToGlobal(où));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}
inline void posteClic(const platform::Control& c) { posteClic(c.widget(), c.widget()->rect().center()); }

// A posted click on an entry of a list box, where the list shows it; false
// when the list has no such entry.
inline bool posteClicEntrée(const platform::ListBox& l, int index) {
  auto* liste = qobject_cast<QListWidget*>(l.widget());
  if (!liste)
    liste = l.widget()->findChild<QListWidget*>();
  if (!liste || index < 0 || index >= liste->count())
    return false;
  posteClic(liste->viewport(), liste->visualItemRect(liste->item(index)).center());
  return true;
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
