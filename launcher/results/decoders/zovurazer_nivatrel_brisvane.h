#pragma once
// The games on the shared story texts, the crossing game ("Zovurazer") and
// the text reconstruction ("Nivatrel"), both also inside the sentence-work
// program, and the flashed-words program ("Brisvane"). The teacher reads
// counts; the pupil reads the texts or exercises by name.
#include "results/decoders/decodeur.h"
#include "results/decoders/vt2.h"

namespace vantelo::resultats {

// The exercise list that the flashed words share with the spelling program,
// and the flashed words' own data.
inline const QString kExercicesFalbeto = QStringLiteral("nomsexer.flb");
inline const QString kDonnéesBrisvane = QStringLiteral("data.flb");
// The story texts, beside the launcher's own executable.
inline const QString kTextesHistoires = QStringLiteral("datatx.krt");

class BilanPhTrav final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanPhTx final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

class BilanFalbetoTtLire final : public Décodeur {
public:
  QString Bilan(const Section& section, TravailRésultats& travail) const override;
};

// The story texts done entirely, level by level; the two games differ only
// by their names.
class BilanVT2Histoires : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;

protected:
  // The program as the not-worked text, the heading and the error message
  // name it.
  BilanVT2Histoires(const char* ligneProgramme, const char* titre, const char* programme)
      : ligneProgramme_(ligneProgramme), titre_(titre), programme_(programme) {}

private:
  const char* ligneProgramme_;
  const char* titre_;
  const char* programme_;
};

class BilanVT2PhTrav final : public BilanVT2Histoires {
public:
  BilanVT2PhTrav()
      : BilanVT2Histoires("     sur < Zovurazer >.", "<Zovurazer>  -  Résultats de ", "<Zovurazer>") {}
};

class BilanVT2PhTx final : public BilanVT2Histoires {
public:
  BilanVT2PhTx() : BilanVT2Histoires("     sur < Nivatrel >.", "<Nivatrel>  -  Résultats de ", "<Nivatrel>") {}
};

class BilanVT2FalbetoTtLire final : public DécodeurVT2 {
public:
  void Bilan(RésultVT2& formulaire) const override;
};

} // namespace vantelo::resultats
