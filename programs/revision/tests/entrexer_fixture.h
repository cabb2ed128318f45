#pragma once
// The exercise editor opened for LEA's class, and the small gestures of its
// tests: a kind chosen, Enter in a box, a line of a list clicked.
#include "entrexer.h"
#include "revision_fixture.h"

#include <optional>

namespace revision::test {

// The text put in the box, then Enter.
inline void entrée(platform::TextBox& boîte, const QString& texte) {
  boîte.setText(texte);
  int k = 13;
  boîte.KeyPress(k);
}

inline const QString kLivre = QString::fromUtf8("£");

// One of the two editors opened for LEA's class.
template <class Editeur>
class EditeurTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    élève();
    préparer();
    ouvre();
  }
  void TearDown() override {
    éditeur_.reset();
    RevisionTest::TearDown();
  }
  // What the run state holds before the editor opens.
  virtual void préparer() {}
  void ouvre() {
    éditeur_.reset();
    éditeur_.emplace();
    éditeur_->Load();
  }
  Editeur& é() { return *éditeur_; }

  std::optional<Editeur> éditeur_;
};

class EntrExerTest : public EditeurTest<EntrExer> {
protected:
  void choisit(int type) { é().lblNomEx_MouseUp(type - 1, platform::vbLeftButton); }
  static void sélectionne(platform::TextBox& boîte, int début, int longueur) {
    boîte.setSelStart(début);
    boîte.setSelLength(longueur);
  }
  static void cliqueLigne(platform::ListBox& l, const QString& texte) {
    for (int i = 0; i < l.ListCount(); ++i)
      if (l.List(i) == texte) {
        l.setListIndex(i);
        return;
      }
    ADD_FAILURE() << "no line " << texte.toStdString() << " in " << l.Name().toStdString();
  }
  QString stockée(int k = 0) const { return état().ListeExercices.value(k); }

  // Kind 2 from its text, function and the selections (start, length).
  void groupes(const QString& texte, const QString& fonction, std::initializer_list<std::pair<int, int>> sélections) {
    choisit(2);
    é().txtPhGM.setText(texte);
    é().imaOkGM.Click();
    cliqueLigne(é().lstFonctionGM, fonction);
    for (auto [début, longueur] : sélections) {
      sélectionne(é().txtPhGM, début, longueur);
      é().txtPhGM_MouseUp();
    }
  }
};



} // namespace revision::test
