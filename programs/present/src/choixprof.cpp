/*
 * Turns the class settings into lines of text and back. The table kChamps ties a line's position
 * to a member of ChoixProfVazuriz, and both the writer and the reader walk it, so its order is the
 * file format: moving an entry changes the meaning of existing files. ChargeChoixProf counts the
 * lines it accepts and, when there are fewer than the full number, calls ÉcritChoixProf to store
 * the completed settings.
 */
#include "choixprof.h"

#include "platform/files.h"
#include "platform/path.h"
#include "platform/textcodec.h"

#include <variant>

namespace present {
namespace {

using Champ = std::variant<int16_t ChoixProfVazuriz::*, QString ChoixProfVazuriz::*, std::monostate>;

// The items in order; monostate: written as 0 and read past.
const std::array<Champ, kNbItemsChoixProf> kChamps{
    &ChoixProfVazuriz::ModeExercices,     &ChoixProfVazuriz::ExCrééImposé,
    &ChoixProfVazuriz::NomExCrééImposé,   &ChoixProfVazuriz::DroitRefaire,
    &ChoixProfVazuriz::OrdreAléatoire,    &ChoixProfVazuriz::MaxPhrasesEx,
    &ChoixProfVazuriz::MaxLongSélection,  &ChoixProfVazuriz::MaxAidesLettre,
    &ChoixProfVazuriz::TempsImposé,       &ChoixProfVazuriz::SérieImposée,
    std::monostate{},                     std::monostate{},
    std::monostate{},                     std::monostate{},
    std::monostate{},                     &ChoixProfVazuriz::ModeOstrevi,
    &ChoixProfVazuriz::NiveauImposéOstrevi, &ChoixProfVazuriz::MinPhrasesOstrevi,
    &ChoixProfVazuriz::PourCentOstrevi,   &ChoixProfVazuriz::InterditOstrevi,
    std::monostate{},                     std::monostate{},
    std::monostate{},
};

QString nombre(int n) { return platform::numberText(n) + u' '; }

// Reads one line into its item; false for a number that is not one.
bool litItem(const QString& ligne, const Champ& champ, ChoixProfVazuriz& choix) {
  // A text is accepted whatever it holds, even empty; the number test below is for the other two
  // kinds of item.
  if (const auto* texte = std::get_if<QString ChoixProfVazuriz::*>(&champ)) {
    choix.*(*texte) = ligne.trimmed();
    return true;
  }
  bool ok = false;
  const int n = ligne.trimmed().toInt(&ok);
  // The range is tested before the cast: 40000 is refused here, where int16_t could not hold it.
  if (!ok || n < -32768 || n > 32767)
    return false;
  if (const auto* entier = std::get_if<int16_t ChoixProfVazuriz::*>(&champ))
    choix.*(*entier) = int16_t(n);
  // An item without a member must still be a number to be accepted, but its value is dropped.
  return true;
}

} // namespace

QStringList LignesChoixProf(const ChoixProfVazuriz& choix) {
  QStringList lignes;
  for (const Champ& champ : kChamps) {
    if (const auto* texte = std::get_if<QString ChoixProfVazuriz::*>(&champ)) {
      const QString& t = choix.*(*texte);
      // No exercise imposed: the number 0, as the default file has it.
      lignes << (t.isEmpty() || t == u'0' ? nombre(0) : t);
    } else if (const auto* entier = std::get_if<int16_t ChoixProfVazuriz::*>(&champ)) {
      lignes << nombre(choix.*(*entier));
    } else {
      lignes << nombre(0);
    }
  }
  return lignes;
}

void ÉcritChoixProf(const QString& dossierClasse, const ChoixProfVazuriz& choix) {
  const QString chemin = platform::joinPath(dossierClasse, kFichierChoixProf);
  platform::FileLock verrou(chemin, true);
  // join puts line ends between the lines only, so the last one is added by hand. The lock lasts
  // until the method returns, thus over the whole replacement.
  platform::replaceFile(chemin, platform::toCp1252(LignesChoixProf(choix).join(QStringLiteral("\r\n")) +
                                                   QStringLiteral("\r\n")));
}

void ChargeChoixProf(const QString& dossierClasse, ChoixProfVazuriz& choix) {
  const QString chemin = platform::joinPath(dossierClasse, kFichierChoixProf);
  ChoixProfVazuriz lu;   // the defaults, where the file says nothing
  int items = 0;
  try {
    platform::TextFile f(chemin, platform::TextFile::Mode::Input);
    while (items < kNbItemsChoixProf && !f.eof()) {
      // Reading stops at the first line refused; that item and those after it keep the defaults of
      // `lu`.
      if (!litItem(f.readLine(), kChamps[std::size_t(items)], lu))
        break;
      ++items;
    }
  } catch (const platform::FileError&) {
  }
  choix = lu;
  // With 10 lines accepted, items is 10 and the other 13 come from the defaults, so the file is
  // written again; with 23 it is left alone.
  if (items == kNbItemsChoixProf)
    return;
  // Completed with the defaults and written back whole.
  try {
    ÉcritChoixProf(dossierClasse, choix);
  } catch (const platform::FileError&) {
  }
}

} // namespace present
