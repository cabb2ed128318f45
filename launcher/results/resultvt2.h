#pragma once
// "Résultats de Vantelo2": a signed-in pupil reads his or her results in
// the programs of the newer group, one program at a time, and may print
// them when the teacher allows it.
#include "results/decoders/vt2.h"

#include "platform/controls.h"

#include <QString>
#include <QStringList>

namespace vantelo {

class RésultVT2 : public platform::Form {
  Q_OBJECT
public:
  // `légendes`: the captions of the work-choice page's buttons of the
  // newer group, in order.
  explicit RésultVT2(const QStringList& légendes,
                     const resultats::RegistreVT2& registre = resultats::RegistreVT2::suite());

  platform::Frame fraRésVT2{this, "fraRésVT2"};
  platform::ListBox lstVT2{this, "lstVT2", &fraRésVT2};
  platform::TextBox txtRésVT2{this, "txtRésVT2", &fraRésVT2};
  platform::Image imaImprime{this, "imaImprime", &fraRésVT2};
  platform::Image imaRetour{this, "imaRetour"};
  // Work lists of the decoders (a decoder that uses one clears it first).
  platform::ListBox lstBidon{this, "lstBidon"};
  platform::ListBox lstBidon2{this, "lstBidon2"};

  // What a decoder reads and may change: the data item of the chosen
  // program (empty when the pupil's file holds no section of its key), the
  // line end of its text, and the text box's font size once scaled. A
  // decoder sets the box's font size (this size, or 2 or 4 points less)
  // and its text, and may make the box as tall as the frame; it reads the
  // pupil's name and class folder from the launcher's module.
  QString DonnéesVT2;
  QString FinLigneVT2;
  int TailleTexteVT2 = 0;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstVT2_Click();
  void ImprimeVT2();
  void imaRetour_Click();

private:
  void litDonnées(const QString& clé);

  QStringList légendes_;
  const resultats::RegistreVT2& registre_;
};

} // namespace vantelo
