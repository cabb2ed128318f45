#pragma once
// The pupil who answers right: for each exercise form, the gesture that
// its state asks for now (a click on a control, a click on a list entry,
// keys typed into a box). The data test plays these gestures by calling
// the handlers; the road test makes them real mouse and key events.
#include "exercises/kerta10.h"
#include "exercises/kerta3.h"
#include "exercises/kerta4.h"
#include "exercises/kerta5.h"
#include "exercises/kerta6.h"
#include "exercises/kerta7.h"
#include "exercises/kerta8.h"
#include "exercises/kerta9.h"
#include "module.h"

#include "platform/textcodec.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <memory>
#include <optional>

namespace kerta::test {

struct Geste {
  platform::Control* cible = nullptr;
  platform::ListBox* liste = nullptr;  // with an entry to click
  int entrée = -1;
  QString touches;                     // typed into cible, "\r" for Enter
};

inline int entréeDe(const platform::ListBox& l, const QString& texte) {
  for (int i = 0; i < l.ListCount(); ++i)
    if (l.List(i) == texte)
      return i;
  return -1;
}

inline std::optional<Geste> clic(platform::Control& c) {
  if (!c.Visible() || !c.Enabled())
    return std::nullopt;
  return Geste{&c, nullptr, -1, {}};
}
inline std::optional<Geste> entrée(platform::ListBox& l, const QString& texte) {
  const int i = entréeDe(l, texte);
  if (i < 0 || !l.Visible() || !l.Enabled())
    return std::nullopt;
  return Geste{nullptr, &l, i, {}};
}

// The form of exercise n (1 to 8).
inline std::unique_ptr<platform::Form> formeExercice(int n) {
  switch (n) {
  case 1: return std::make_unique<Kerta3>();
  case 2: return std::make_unique<Kerta4>();
  case 3: return std::make_unique<Kerta5>();
  case 4: return std::make_unique<Kerta6>();
  case 5: return std::make_unique<Kerta7>();
  case 6: return std::make_unique<Kerta8>();
  case 7: return std::make_unique<Kerta9>();
  default: return std::make_unique<Kerta10>();
  }
}

// What the pupil does now on an exercise form; nothing while it waits.
inline std::optional<Geste> gesteJuste(platform::Form& f) {
  auto* cadre = dynamic_cast<CadreExercice*>(&f);
  if (!cadre || !cadre->isLoaded())
    return std::nullopt;
  if (cadre->fraBox.Visible())
    return clic(cadre->lblCmdBoxOui);
  if (cadre->picSuite.Visible())
    return clic(cadre->picSuite);
  const PhraseCourante& p = module().phrase;
  if (auto* k = dynamic_cast<Kerta3*>(&f)) {
    if (k->NbMotsPlacés >= p.NbMotsPh)
      return std::nullopt;
    return entrée(k->lstAffMots, u' ' + p.MotsPhrase[std::size_t(k->NbMotsPlacés + 1)]);
  }
  if (auto* k = dynamic_cast<Kerta4*>(&f)) {
    if (k->NoMotCherché > p.NbMotsPh)
      return std::nullopt;
    return entrée(k->lstChoixMot, p.MotsPhrase[std::size_t(k->NoMotCherché)]);
  }
  if (auto* k = dynamic_cast<Kerta5*>(&f)) {
    const QString mot = k->motCherché();
    if (mot.isEmpty() || !k->txRép.Visible())
      return std::nullopt;
    return Geste{&k->txRép, nullptr, -1, mot.mid(k->NbLettresVues) + u'\r'};
  }
  if (auto* k = dynamic_cast<Kerta6*>(&f)) {
    if (k->picPret.Visible())
      return clic(k->picPret);
    if (!k->txtFlash.Visible() || k->NoBout < 1 || k->NoBout > k->bouts.textes.size())
      return std::nullopt;
    return Geste{&k->txtFlash, nullptr, -1, k->bouts.textes[k->NoBout - 1] + u'\r'};
  }
  if (auto* k = dynamic_cast<Kerta7*>(&f)) {
    if (k->LettreDuSigne.isEmpty()) {
      for (int i = 0; i < k->codage.signes.size(); ++i)
        if (k->lblCmdSignes(i).Enabled() && k->lblCmdSignes(i).Visible())
          return clic(k->lblCmdSignes(i));
      return std::nullopt;
    }
    return clic(k->lblCmdAlphabet(k->LettreDuSigne.at(0).unicode() - u'A'));
  }
  if (auto* k = dynamic_cast<Kerta8*>(&f)) {
    if (k->PosMot < 1 || k->PosMot > k->mélange.mots.size())
      return std::nullopt;
    const QString juste = k->mélange.mots[k->PosMot - 1];
    platform::TextBox& rouge = k->txtMotsMel(k->PosMot - 1);
    if (rouge.Text() == juste)
      return clic(rouge);
    if (k->lstChange.Visible())
      return entrée(k->lstChange, juste);
    return clic(k->picChangerMot);
  }
  if (auto* k = dynamic_cast<Kerta9*>(&f)) {
    const QString texte = QStringLiteral("  ") + k->motAttendu();
    for (int colonne = 0; colonne < k->réglage.NbPhGroupe; ++colonne) {
      platform::TextBox& c = k->txtGrilMots(colonne * kLignesGrille + k->MotsTrouvés);
      if (c.Enabled() && c.Text() == texte)
        return clic(c);
    }
    return std::nullopt;
  }
  if (auto* k = dynamic_cast<Kerta10*>(&f)) {
    if (k->imaBouton.Visible())
      return clic(k->imaBouton);
    if (!k->lstRép.Visible() || k->NoBonneRép < 0)
      return std::nullopt;
    return Geste{nullptr, &k->lstRép, k->NoBonneRép, {}};
  }
  return std::nullopt;
}

// The gesture made by calling the handlers, as the window would: keys go
// through KeyDown and KeyPress, and a key left standing reaches the box.
inline void faitDirectement(const Geste& g) {
  if (g.liste) {
    g.liste->setListIndex(g.entrée);
    return;
  }
  if (g.touches.isEmpty()) {
    if (g.cible->Click)
      g.cible->Click();
    return;
  }
  auto* boîte = dynamic_cast<platform::TextBox*>(g.cible);
  for (QChar c : g.touches) {
    if (!g.cible->Visible() || !g.cible->Enabled())
      return;
    int code = c == u'\r' ? 13 : platform::Asc(QString(c));
    if (g.cible->KeyPress)
      g.cible->KeyPress(code);
    if (code != 0 && code != 13 && boîte)
      boîte->setText(boîte->Text() + platform::Chr(code));
  }
}

// ---- the same gestures as the window system gives them -------------------
// Posted, so that a screen they open runs its modal loop from the event
// loop, not from inside the pupil.

inline void poste(QWidget* w, const QPoint& où) {
  const QPointF local(où), global(w->mapToGlobal(où));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}

inline void clique(platform::Control& c) { poste(c.widget(), c.widget()->rect().center()); }

// A click on an entry of a list box, where the list shows it.
inline bool cliqueEntrée(platform::ListBox& l, int index) {
  auto* liste = qobject_cast<QListWidget*>(l.widget());
  if (!liste)
    liste = l.widget()->findChild<QListWidget*>();
  if (!liste || index < 0 || index >= liste->count())
    return false;
  const QRect r = liste->visualItemRect(liste->item(index));
  poste(liste->viewport(), r.center());
  return true;
}

// Keys pressed on the control, one after the other.
inline void tape(platform::Control& c, const QString& touches) {
  for (QChar t : touches) {
    const bool entrée = t == u'\r';
    const int clé = entrée ? int(Qt::Key_Return)
                    : t.unicode() < 128 && t.isLetter() ? int(t.toUpper().unicode())
                                                        : int(Qt::Key_unknown);
    const QString texte = entrée ? QStringLiteral("\r") : QString(t);
    QCoreApplication::postEvent(c.widget(), new QKeyEvent(QEvent::KeyPress, clé, Qt::NoModifier, texte));
    QCoreApplication::postEvent(c.widget(), new QKeyEvent(QEvent::KeyRelease, clé, Qt::NoModifier, texte));
  }
}

inline bool faitVraiment(const Geste& g) {
  if (g.liste)
    return cliqueEntrée(*g.liste, g.entrée);
  if (g.touches.isEmpty())
    clique(*g.cible);
  else
    tape(*g.cible, g.touches);
  return true;
}

} // namespace kerta::test
