#include "results/impression.h"

#include "depart2.h"

#include "platform/messagebox.h"
#include "platform/printer.h"

namespace vantelo::resultats {
namespace {

constexpr int kLignesParPage = 60;

struct Abandon {};

// The empty line that opens a page, then the text's font.
void ouvrePage(DocumentImprimé& d) {
  d.Print();
  d.imprimante().Font = QFont(QStringLiteral("courier new"), 10);
  d.imprimante().ForeColor = Qt::black;
}

} // namespace

QStringList LignesImprimées(const QString& texte) {
  QStringList lignes;
  qsizetype début = 0;
  for (qsizetype cr = texte.indexOf(u'\r'); cr >= 0; cr = texte.indexOf(u'\r', début)) {
    lignes.append(texte.mid(début, cr - début));
    début = cr + 2;
    if (début >= texte.size())
      return lignes;
  }
  if (texte.size() - début >= 2)
    lignes.append(texte.mid(début));
  return lignes;
}

bool DocumentImprimé::imprime(const std::function<void(DocumentImprimé&)>& contenu) {
  DocumentImprimé d(platform::printer());
  try {
    contenu(d);
    d.étape([&] { d.imprimante_.EndDoc(); });
  } catch (const Abandon&) {
    d.imprimante_.KillDoc();
    return false;
  }
  return true;
}

void DocumentImprimé::Print(const QString& texte, bool resteSurLaLigne) {
  étape([&] { imprimante_.Print(texte, resteSurLaLigne); });
}

void DocumentImprimé::NewPage() {
  étape([&] { imprimante_.NewPage(); });
}

// Printer failures throw before the failed step had any effect, so trying
// again is calling again.
void DocumentImprimé::étape(const std::function<void()>& action) {
  for (;;) {
    try {
      action();
      return;
    } catch (const platform::PrinterError&) {
      if (platform::MsgBox(QStringLiteral("Voulez-vous reprendre l'impression?"), platform::vbYesNo,
                           QStringLiteral("ERREUR D'IMPRIMANTE")) != platform::vbYes)
        throw Abandon{};
    }
  }
}

Impression ImprimeTexte(const QString& texte) {
  if (platform::MsgBox(QStringLiteral("Avez-vous pensé à brancher votre imprimante?"),
                       platform::vbOKCancel, QStringLiteral("IMPRESSION")) == platform::vbCancel)
    return Impression::Annulée;
  const QStringList lignes = LignesImprimées(texte);
  const bool fait = DocumentImprimé::imprime([&](DocumentImprimé& d) {
    ouvrePage(d);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
      d.Print(lignes[i]);
      if ((i + 1) % kLignesParPage == 0) {
        d.NewPage();
        ouvrePage(d);
      }
    }
  });
  return fait ? Impression::Faite : Impression::Abandonnée;
}

void QuitteVersAccueil(platform::Form& formulaire) {
  formulaire.Unload();
  vantelo::RetourAccueil();
}

} // namespace vantelo::resultats
