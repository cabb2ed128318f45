#pragma once
// NaturMot, the player of kind 3: a sentence laid out word by word, each
// word a label; the pupil clicks every word of the class sought. A word is
// judged by its rank among the sentence's tokens (DécoupePhrAvecPonc).
#include "joueur.h"

#include "platform/controlarray.h"

namespace revision {

class NaturMot : public Joueur {
public:
  NaturMot();

  platform::ControlArray<platform::Label> lblMot{this, "lblMot"};

  void lblMot_Click(int index);
  // The tokens as laid out, 1 to count (a no-break space after "," "." ":").
  const QStringList& jetons() const { return jetons_; }

protected:
  void prépare(const QString& ligne) override;

private:
  void disposeLesMots();
  QString nature_;
  QStringList jetons_;
  int nbJetons_ = 0;
  QList<int16_t> réponses_;
  QList<bool> choisis_;
  int trouvés_ = 0;
};

} // namespace revision
