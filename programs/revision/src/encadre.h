#pragma once
// Encadre, the player of kind 8: for each frame, a lower and an upper bound,
// the pupil types a number or a word that lies strictly between them.
// Numbers are judged by value; words by character codes once the accents of
// the small letters are folded, and a word in the right place must also be
// the teacher's possible answer or a headword of the spelling course's
// lexicon. A word the lexicon lacks earns a definition riddle and is finally
// accepted.
#include "joueur.h"

namespace revision {

// 1 when one of the first three characters is beyond "z".
int16_t TesteAccents(const QString& mot);

// What the lexicon says of a word typed between `minimum` and its upper
// bound, looked up in the part of the possible answer's first letter:
// either the word is a headword, or the riddle's word (the one after the
// first headword beyond the lower bound) with its definition.
struct RechercheLexique {
  bool échec = false;        // the lexicon could not be read as it should
  bool connu = false;        // the typed word is a headword
  bool trouvée = false;      // the riddle's entry exists
  QString mot, définition;   // the riddle's word and what follows its colon
};
RechercheLexique ChercheLexique(const QString& tapé, const QString& minimum, const QString& possible,
                                const QString& dossier = {});

class Encadre : public Joueur {
public:
  Encadre();

  platform::TextBox txtMin{this, "txtMin"};
  platform::TextBox txtMax{this, "txtMax"};
  platform::TextBox txtRép{this, "txtRép"};
  platform::PictureBox picBidon{this, "picBidon"};

  void txtRép_KeyPress(int& KeyAscii);
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void Form_MouseUp(int button, int shift, double x, double y) override;

protected:
  void prépare(const QString& ligne) override;

private:
  struct Encadrement {
    QString minimum, maximum, possible;
  };
  void AfficheEncadrement();
  void répond(const QString& tapé);
  void répondNombre(const QString& tapé);
  void répondMot(const QString& tapé);
  void suivant();
  void ChercheDansLexique(const QString& tapé);
  void compteJuste(const QString& pièce);
  void compteFaux(const QString& pièce);
  void apprécie(int couleur, const QString& texte);

  int16_t TypeEncadrement = 0;
  QList<Encadrement> encadrements_;
  int NoEncadrement = 0;
  int FautesEncadrement = 0;
  QString TexteEncadrement;
  int RésultatLexique = 0;
  int EtatInconnu = 0;
};

} // namespace revision
