#include "associer.h"

#include "routines.h"

#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {

namespace {

AvisAS attention(const char* texte) {
  return {QString::fromUtf8(texte), platform::vbExclamation, QStringLiteral("ATTENTION")};
}
AvisAS info(const char* texte) { return {QString::fromUtf8(texte), platform::vbInformation, {}}; }
AvisAS avertit(const char* texte) { return {QString::fromUtf8(texte), platform::vbExclamation, {}}; }

bool contientBlanc(const QString& s) {
  return s.contains(u' ') || s.contains(u'\r') || s.contains(u'\n') || s.contains(u'\t');
}

} // namespace

ElémentAS ElémentDeLaSélectionAS(const QString& texte, const SélectionTexte& s, const QList<MotChoisi>& choisis) {
  if (texte.startsWith(u'\r'))
    return {attention("Cliquez d'abord sur < TEXTE OK >"), {}};
  const MotChoisi brut = MotDeLaSélection(s);
  if (contientBlanc(brut.mot))
    return {info("Impossible de garder un espace à l'intérieur de la sélection.\nSi vous voulez néanmoins attacher 2 "
                 "mots, réunissez-les par #.\nExemple : bleu#clair.\n\nRassurez-vous, ce # n'apparaîtra pas dans le "
                 "travail de l'élève."),
            {}};
  if (brut.mot.contains(u'\''))
    return {info("Impossible de garder une apostrophe à l'intérieur de la sélection.\nSi vous voulez néanmoins attacher "
                 "les deux mots, remplacez l'apostrophe par un %.\nExemple : l%éclair jaillit.\n\nRassurez-vous, ce % "
                 "n'apparaîtra pas dans le travail de l'élève."),
            {}};
  if (brut.mot.isEmpty())
    return {};
  const qsizetype avant = brut.position - 1, après = brut.position + brut.mot.size();
  if (avant >= 0 && avant < texte.size() && texte[avant] == u'-')
    return {attention("Un tiret/trait d'union a été détecté à gauche de votre sélection.\n\nSi vous voulez que votre "
                      "sélection soit un mot isolé, placez un espace. Exemple :\n\nPour isoler <nous> dans "
                      "<avons-nous>, écrivez <avons- nous> avec un espace avant <nous>.\n\nSinon il faudra "
                      "sélectionner l'ensemble <avons-nous>."),
            {}};
  if (après < texte.size() && texte[après] == u'-')
    return {attention("Un tiret/trait d'union a été détecté à droite de votre sélection.\n\nSi vous voulez que votre "
                      "sélection soit un mot isolé, placez un espace. Exemple :\n\nPour isoler <avons> dans "
                      "<avons-nous>, écrivez <avons -nous> avec un espace après <avons>.\n\nSinon il faudra "
                      "sélectionner l'ensemble <avons-nous>."),
            {}};
  const MotChoisi élément = ChoixDeLaSélection(s);
  if (EstDéjàChoisi(choisis, élément))
    return {attention("Ce mot a déjà été choisi."), {}};
  return {{}, élément};
}

ContrôleAS ContrôleTerminéAS(const QString& consigne, const QString& texte, const QStringList& catégories,
                             const QList<MotChoisi>& éléments, const QStringList& catégoriesDonnées) {
  ContrôleAS c;
  if (consigne.trimmed().isEmpty())
    return {{}, avertit("La fenêtre bleue doit contenir la consigne pour les élèves.")};
  if (texte.trimmed().isEmpty())
    return {{}, avertit("La fenêtre jaune doit contenir les données : phrase, texte, liste, nombres...")};
  for (const QString& t : QStringList{consigne, texte} + catégories)
    if (const QString refus = RefusDuTexte(t); !refus.isEmpty())
      return {{}, {refus, platform::vbExclamation, QStringLiteral("ATTENTION")}};
  const QString stocké = RemplaceRetours(texte);
  QStringList jetons;
  int16_t n = 0;
  DécoupePhrPoncSép(stocké, jetons, n);
  if (n > kMaxJetonsAS)
    return {{},
            {QString::fromUtf8("Le texte du cadre jaune est trop long. Il ne pourra pas être traité. Raccourcissez-le."
                               "\n\nIl y a environ ") +
                 platform::numberText(n - kMaxJetonsAS) + QString::fromUtf8(" mot(s) de trop."),
             platform::vbCritical,
             {}}};
  if (catégories.isEmpty())
    return {{}, avertit("La fenêtre violette doit contenir les différentes catégories.")};
  if (catégories.size() > 10)
    c.avis = info("Le nombre de catégories est important : cela risque de créer des problèmes d'affichage.\n\nMais "
                  "il n'est pas obligatoire de changer ce nombre.");
  if (éléments.isEmpty()) {
    c.refus = avertit("La fenêtre bleu clair doit contenir les éléments sélectionnés.");
    return c;
  }
  if (catégoriesDonnées.size() != éléments.size() || catégoriesDonnées.contains(QStringLiteral(" "))) {
    c.refus = avertit("Les 2 listes bleu clair doivent avoir le même nombre d'éléments.");
    return c;
  }
  QString mots = stocké;
  QStringList liste;
  int16_t m = 0;
  ExtraitMots(mots, liste, m);
  for (const MotChoisi& e : éléments)
    if (!liste.mid(1).contains(e.mot)) {
      c.refus = {QStringLiteral("< ") + e.mot +
                     QString::fromUtf8(" > est mal sélectionné.\n\nSupprimez-le en cliquant dessus dans la liste "
                                       "bleue et sélectionnez-le à nouveau, si vous le désirez."),
                 platform::vbInformation, QStringLiteral("MAUVAISE SELECTION")};
      return c;
    }
  // The text edited after an element was picked: the player would mark
  // other letters than the teacher's.
  if (const qsizetype k = ChoixDéplacé(texte, éléments); k >= 0)
    c.refus = {QStringLiteral("< ") + éléments[k].mot +
                   QString::fromUtf8(" > n'est plus à sa place dans le texte jaune, qui a été modifié.\n\nSupprimez-le "
                                     "en double-cliquant dessus dans la liste bleu clair et sélectionnez-le à "
                                     "nouveau."),
               platform::vbInformation, QStringLiteral("MAUVAISE SELECTION")};
  return c;
}

QStringList CatégorieRenommée(QStringList catégoriesDonnées, const QString& ancien, const QString& nouveau) {
  for (QString& c : catégoriesDonnées)
    if (c == ancien)
      c = nouveau;
  return catégoriesDonnées;
}

} // namespace revision
