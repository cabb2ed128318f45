#pragma once
// OrdrAlph, "Ordre alphabétique" (kind 14): the module's words in
// alphabetical order, in which the block's words have been rotated (each one's row holds the next
// one, the last's the first). The pupil clicks a word out of place, then
// its place, which swaps the two; past the allowed errors the same mixed
// list comes back. Nothing is recorded.
#include "cadrejeu.h"

#include <optional>

namespace melkavi {

// The words in alphabetical order, as a dictionary has them: letters first,
// accents and capitals only between words of the same letters.
QStringList ordreAlphabétique(QStringList mots);

class OrdrAlph : public CadreJeu {
public:
  OrdrAlph();

  platform::ListBox lstMoMél{this, QString::fromUtf8("lstMoMél")};
  platform::ListBox lstMots{this, "lstMots"};
  platform::Label lblNErrPermises{this, "lblNErrPermises"};

  void lblSuite_Click() override;
  void lstMoMél_Click();
  // The row where a word belongs.
  int rangDe(const QString& mot) const { return int(ordre_.indexOf(mot)); }

  // The block as read, or none when a pupil could not finish it.
  struct Bloc {
    QStringList mots;
    int16_t erreursPermises = 0;
  };
  static std::optional<Bloc> LitDonnées(platform::TextFile& bloc, const QStringList& module);

  QStringList MotsJeu;
  int16_t NbErrPermises = 0;
  QVector<int16_t> PlaceMot;
  int16_t EtapeChoix = 0;
  QString MotChoisi;
  int16_t PlaceChoisie = 0;
  int16_t NbMotsPlacés = 0;
  int16_t NbErreurs = 0;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  // Before the start the list stays disabled, whatever box closes.
  std::vector<platform::Control*> commandes() override {
    return démarré_ ? std::vector<platform::Control*>{&lstMoMél} : std::vector<platform::Control*>{};
  }
  void ouiMessage(int16_t état) override;
  std::pair<int, int> score() const override { return {NbMotsPlacés, int(MotsJeu.size())}; }

private:
  void mélange();
  // The counters to 0 and the first mixed list: at the first display and
  // at the restart after too many errors only.
  void activation();
  void MajScore();
  void VérifOrdre();
  void consigneDépart();
  QStringList ordre_;   // the list put back in order
  bool démarré_ = false;
};

} // namespace melkavi
