#pragma once
// The help messages of the conjugation exercise. Each letter position of a
// sentence carries a code: "000" to "095" names a message; "500" to "607" is
// a diagnosis that chooses the message from the key typed (Enter, a few
// keys, any other key).
#include <QString>
#include <QStringList>

namespace present {

inline constexpr int kPremièreDiagnose = 500;
inline constexpr int kToucheEntrée = 13;

// The message of a code for a wrong key (Enter is character 13); empty for
// a code that neither the messages nor the diagnoses hold.
QString Diagnostic(const QString& code, QChar touche);
// The message a code "000" to "095" names; empty otherwise.
QString Message(const QString& code);
// Every code a sentence line may carry.
QStringList CodesDuCatalogue();

} // namespace present
