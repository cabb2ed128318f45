#pragma once
// GroupMot, the player of kind 2: in a green text the pupil selects with the
// mouse each word or group of words that has the function sought. A
// selection is judged by where it starts (its leading blanks skipped) and by
// its words (trimmed, one final mark dropped).
#include "joueur.h"

namespace revision {

class GroupMot : public Joueur {
public:
  GroupMot();

  platform::TextBox txtTexte{this, "txtTexte"};
  platform::ListBox lstGroup{this, "lstGroup"};

  // The selection `sélection` that starts at the 0-based index `début`.
  void juge(int début, const QString& sélection);

protected:
  void prépare(const QString& ligne) override;

private:
  struct Groupe {
    QString mots;
    int position = 0;
    bool trouvé = false;
  };
  QList<Groupe> groupes_;
  int trouvés_ = 0;
};

} // namespace revision
