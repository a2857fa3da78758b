/* The table handed to the print module's SestavaStandard. Plain C, so that the module never
   depends on the program's classes. Texts are zero-terminated Windows-1250, valid until the
   next call through the same table. Only the rows that pass the overview's filter are reached. */
#ifndef KVITANKY_TABULKAPROTISK_H
#define KVITANKY_TABULKAPROTISK_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TabulkaProTisk {
    void *kontext;
    int (*pocetSloupcu)(void *kontext);
    const char *(*nazevSloupce)(void *kontext, int sloupec);
    void (*prvni)(void *kontext);
    void (*dalsi)(void *kontext);
    int (*konec)(void *kontext);
    const char *(*hodnota)(void *kontext, int sloupec);
    /* The name of the column whose amounts the report's total adds up; may be null. */
    const char *(*sloupecSouctu)(void *kontext);
    /* The name of the column of each row's currency: the total is then one per currency. May be null. */
    const char *(*sloupecMeny)(void *kontext);
} TabulkaProTisk;

typedef const char *(*FunkceOznaceniVerzeDLL)(void);
typedef void (*FunkceSestavaNeDB)(void *aplikace, const char *sablona, const char *titulek,
                                  const char *hodnoty, int rezim);
typedef void (*FunkceSestavaStandard)(void *aplikace, const char *sablona, const char *titulek,
                                      const char *hodnoty, int rezim, const TabulkaProTisk *tabulka);
/* The template designer: the same arguments as SestavaNeDB; an empty values list shows sample
   values. It edits the template file in place and returns when the user closes it. */
typedef void (*FunkceNavrharPredlohy)(void *aplikace, const char *sablona, const char *titulek,
                                      const char *hodnoty, int rezim);
/* The designer with the program's offer of values (NavrharPredlohyNabidka): what the values list
   can hold, "name|Czech meaning|Slovak meaning|sample|...", a "|" inside a text as in the values
   list. The designer offers exactly these. */
typedef void (*FunkceNavrharPredlohyNabidka)(void *aplikace, const char *sablona, const char *titulek,
                                             const char *hodnoty, int rezim, const char *nabidka);

#ifdef __cplusplus
}
#endif

#endif
