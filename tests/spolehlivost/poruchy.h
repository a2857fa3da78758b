#pragma once

#include <QString>

// Fault injection for the tests: this executable's own open64, write, linkat and rename stand in
// front of the C library's, so the program's writers (Qt's file classes included) meet the
// errors a full or failing disk gives, without root and without touching a real device.
// Only files inside the armed folder are affected.
namespace poruchy {

enum class Misto {
    Otevreni,     // opening a file for writing fails
    PrvniBajt,    // every write fails: nothing reaches the file
    Pulka,        // the first write stores half of its bytes, every later write fails
    Prejmenovani, // the step that puts the finished file in place (link or rename) fails
};

void zapni(const QString &slozka, Misto misto, int chyba);
void vypni();
// How many calls failed (or were shortened) since zapni.
int zasahy();

} // namespace poruchy
