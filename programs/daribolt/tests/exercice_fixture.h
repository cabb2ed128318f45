#pragma once
// The fixture of an exercise form's tests: the start form up for LEA, the
// exercise's titles and level set as the choice sets them, the form shown;
// and the keys a pupil types into an answer box through its key filter.
#include "daribolt_fixture.h"

#include <functional>

namespace daribolt::test {

// Each character through the box's key filter (a dropped key types
// nothing), then Enter when `entrée`.
inline void tape(platform::TextBox& boîte, const std::function<void(int&)>& filtre, const QString& texte,
                 bool entrée = true) {
  for (const QChar c : texte) {
    int k = c.unicode();
    filtre(k);
    if (k != 0 && (boîte.MaxLength() == 0 || boîte.Text().size() < boîte.MaxLength()))
      boîte.setText(boîte.Text() + QChar(k));
  }
  if (entrée) {
    int k = 13;
    filtre(k);
  }
}

template <class Forme>
class ExerciceTest : public DariboltTest {
protected:
  Forme& exercice(int16_t niveau, const char* titre, const char* titreNiveau = "") {
    démarre(record());
    modals();
    Module& m = module();
    m.Niveau = niveau;
    m.TitreExercice = QString::fromUtf8(titre);
    m.TitreNiveau = QString::fromUtf8(titreNiveau);
    forme_ = std::make_unique<Forme>();
    forme_->Show();
    return *forme_;
  }
  void TearDown() override {
    forme_.reset();
    DariboltTest::TearDown();
  }
  std::unique_ptr<Forme> forme_;
};

} // namespace daribolt::test
