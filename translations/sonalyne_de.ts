<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Audio</name>
    <message>
        <source>An incorrect version of the audio decoding libraries was loaded</source>
        <translation>Eine falsche Version der Bibliotheken zum Dekodieren von Audio wurde geladen</translation>
    </message>
    <message>
        <source>the audio device could not be started (error %1)</source>
        <translation>das Audiogerät konnte nicht gestartet werden (Fehler %1)</translation>
    </message>
</context>
<context>
    <name>Cache</name>
    <message>
        <source>The fingerprint cache could not be written: the disk is full. This search&apos;s results were not kept.</source>
        <translation>Der Fingerabdruck-Cache konnte nicht geschrieben werden: Der Datenträger ist voll. Die Ergebnisse dieser Suche wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The fingerprint cache could not be written: it is read-only. This search&apos;s results were not kept.</source>
        <translation>Der Fingerabdruck-Cache konnte nicht geschrieben werden: Er ist schreibgeschützt. Die Ergebnisse dieser Suche wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The fingerprint cache could not be written. This search&apos;s results were not kept.</source>
        <translation>Der Fingerabdruck-Cache konnte nicht geschrieben werden. Die Ergebnisse dieser Suche wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The fingerprint cache was damaged; it was moved to %1 and a new one was started.</source>
        <extracomment>%1 is the path the damaged cache was moved to.</extracomment>
        <translation>Der Fingerabdruck-Cache war beschädigt; er wurde nach %1 verschoben und ein neuer wurde angelegt.</translation>
    </message>
    <message>
        <source>The fingerprint cache cannot be written: it was read, but this search&apos;s results were not kept.</source>
        <translation>Der Fingerabdruck-Cache kann nicht geschrieben werden: Er wurde gelesen, aber die Ergebnisse dieser Suche wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>FailedFiles</name>
    <message>
        <source>1 file could not be compared</source>
        <translation>1 Datei konnte nicht verglichen werden</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be compared</source>
        <translation>
            <numerusform>%n Datei konnte nicht verglichen werden</numerusform>
            <numerusform>%n Dateien konnten nicht verglichen werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>cannot open</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot open (%1)</source>
        <translation>kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>changed during the search</source>
        <translation>während der Suche geändert</translation>
    </message>
    <message>
        <source>not an audio stream</source>
        <translation>kein Audiostrom</translation>
    </message>
    <message>
        <source>no decoder for its audio</source>
        <translation>kein Decoder für das Audioformat</translation>
    </message>
    <message>
        <source>no decoder for its audio (%1)</source>
        <translation>kein Decoder für das Audioformat (%1)</translation>
    </message>
    <message>
        <source>not enough memory to decode it</source>
        <translation>nicht genug Speicher zum Dekodieren</translation>
    </message>
    <message>
        <source>no audio data</source>
        <translation>keine Audiodaten</translation>
    </message>
    <message>
        <source>decoded only to %1</source>
        <extracomment>%1 is a position in the file, such as 00:05.</extracomment>
        <translation>nur bis %1 dekodiert</translation>
    </message>
    <message>
        <source>deleted during the search</source>
        <translation>während der Suche gelöscht</translation>
    </message>
    <message>
        <source>cannot be resampled</source>
        <translation>kann nicht neu abgetastet werden</translation>
    </message>
    <message>
        <source>decoder error at %1</source>
        <translation>Decoderfehler bei %1</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>changed during the search: %1</source>
        <extracomment>%1 is why decoding failed, such as &quot;decoder error at 01:23&quot;.</extracomment>
        <translation>während der Suche geändert: %1</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>The folder could not be opened:</source>
        <translation>Der Ordner konnte nicht geöffnet werden:</translation>
    </message>
</context>
<context>
    <name>MatchReason</name>
    <message>
        <source>Same content</source>
        <translation>Gleicher Inhalt</translation>
    </message>
    <message>
        <source>Fingerprint %1 %</source>
        <extracomment>%1 is the similarity in whole percent.</extracomment>
        <translation>Fingerabdruck %1 %</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingerabdruck</translation>
    </message>
    <message>
        <source>Acoustic %1 %</source>
        <translation>Akustisch %1 %</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustisch</translation>
    </message>
    <message>
        <source>Same tags</source>
        <translation>Gleiche Tags</translation>
    </message>
</context>
<context>
    <name>NonDuplicates</name>
    <message>
        <source>The remembered non-duplicates could not be read (%1) from %2; no pair is left out of this search.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the file.</extracomment>
        <translation>Die gemerkten Nicht-Duplikate konnten nicht aus %2 gelesen werden (%1); diese Suche lässt kein Paar aus.</translation>
    </message>
    <message>
        <source>The file of remembered non-duplicates is too large to be one and is ignored: %1</source>
        <translation>Die Datei der gemerkten Nicht-Duplikate ist für eine solche Datei zu groß und wird ignoriert: %1</translation>
    </message>
    <message>
        <source>The remembered non-duplicates could not be read from %1; no pair is left out of this search.</source>
        <translation>Die gemerkten Nicht-Duplikate konnten nicht aus %1 gelesen werden; diese Suche lässt kein Paar aus.</translation>
    </message>
    <message>
        <source>The file of remembered non-duplicates is damaged and is ignored: %1 (it is replaced when you next mark a file as not a duplicate).</source>
        <translation>Die Datei der gemerkten Nicht-Duplikate ist beschädigt und wird ignoriert: %1 (sie wird ersetzt, wenn Sie das nächste Mal eine Datei als kein Duplikat kennzeichnen).</translation>
    </message>
</context>
<context>
    <name>ReleaseType</name>
    <message>
        <source>Single/Maxi</source>
        <translation>Single/Maxi</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Anthology</source>
        <translation>Anthologie</translation>
    </message>
    <message>
        <source>Bootleg</source>
        <translation>Bootleg</translation>
    </message>
    <message>
        <source>Sampler</source>
        <translation>Sampler</translation>
    </message>
    <message>
        <source>Soundtrack</source>
        <translation>Soundtrack</translation>
    </message>
    <message>
        <source>Live performance</source>
        <translation>Live-Auftritt</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Kompilation</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Hörbuch</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>EP</translation>
    </message>
</context>
<context>
    <name>Rename</name>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Ein Dateiname darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A file name cannot contain a NUL character.</source>
        <translation>Ein Dateiname darf kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; cannot be file names.</source>
        <translation>„.“ und „..“ sind als Dateinamen nicht erlaubt.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Stage 1 of 2 - Loading: %1</source>
        <extracomment>%1 is the path of the file being read.</extracomment>
        <translation>Schritt 1 von 2 - Laden: %1</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>Counting audio files...</source>
        <translation>Audiodateien werden gezählt...</translation>
    </message>
    <message>
        <source>Loading matching pictures...</source>
        <translation>Passende Bilder werden geladen...</translation>
    </message>
    <message>
        <source>Search aborted.</source>
        <translation>Suche abgebrochen.</translation>
    </message>
    <message>
        <source>Stopping processing threads, please wait...</source>
        <translation>Verarbeitungs-Threads werden beendet, bitte warten...</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>weniger als eine Minute</translation>
    </message>
    <message>
        <source>about 1 minute</source>
        <translation>etwa 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>about %n minutes</source>
        <translation>
            <numerusform>etwa %n Minute</numerusform>
            <numerusform>etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>about 1 hour</source>
        <translation>etwa 1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>etwa %n Stunde</numerusform>
            <numerusform>etwa %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 audio files found. A first search decodes each of them once, which takes %2 with 1 processor; comparing them afterwards takes a small part of that. A repeat search decodes only the files that are new or changed, and takes the others from the fingerprint cache in moments.</source>
        <extracomment>%1 is the number of files, %2 a time such as &quot;about 12 minutes&quot;.</extracomment>
        <translation>%1 Audiodateien gefunden. Eine erste Suche dekodiert jede davon einmal, was mit 1 Prozessor %2 dauert; der anschließende Vergleich braucht nur einen kleinen Teil davon. Eine wiederholte Suche dekodiert nur neue oder geänderte Dateien und holt die übrigen in wenigen Augenblicken aus dem Fingerabdruck-Cache.</translation>
    </message>
    <message numerus="yes">
        <source>%1 audio files found. A first search decodes each of them once, which takes %2 with %n processors; comparing them afterwards takes a small part of that. A repeat search decodes only the files that are new or changed, and takes the others from the fingerprint cache in moments.</source>
        <translation>
            <numerusform>%1 Audiodateien gefunden. Eine erste Suche dekodiert jede davon einmal, was mit %n Prozessor %2 dauert; der anschließende Vergleich braucht nur einen kleinen Teil davon. Eine wiederholte Suche dekodiert nur neue oder geänderte Dateien und holt die übrigen in wenigen Augenblicken aus dem Fingerabdruck-Cache.</numerusform>
            <numerusform>%1 Audiodateien gefunden. Eine erste Suche dekodiert jede davon einmal, was mit %n Prozessoren %2 dauert; der anschließende Vergleich braucht nur einen kleinen Teil davon. Eine wiederholte Suche dekodiert nur neue oder geänderte Dateien und holt die übrigen in wenigen Augenblicken aus dem Fingerabdruck-Cache.</numerusform>
        </translation>
    </message>
    <message>
        <source>More than 5000 audio files detected.</source>
        <translation>Mehr als 5000 Audiodateien gefunden.</translation>
    </message>
    <message>
        <source>Go on with the search?</source>
        <translation>Mit der Suche fortfahren?</translation>
    </message>
    <message>
        <source>No folder to search was given.</source>
        <translation>Es wurde kein zu durchsuchender Ordner angegeben.</translation>
    </message>
    <message>
        <source>Processing audio files...</source>
        <translation>Audiodateien werden verarbeitet...</translation>
    </message>
    <message>
        <source>The search failed: %1</source>
        <extracomment>%1 is the reason, in the words of the part that failed.</extracomment>
        <translation>Die Suche ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No audio files found.</source>
        <translation>Keine Audiodateien gefunden.</translation>
    </message>
    <message>
        <source>Creating audio file list...</source>
        <translation>Liste der Audiodateien wird erstellt...</translation>
    </message>
    <message>
        <source>Search completed in %1.</source>
        <extracomment>%1 is how long the search took, such as 00:01:05.</extracomment>
        <translation>Suche in %1 abgeschlossen.</translation>
    </message>
    <message>
        <source>Stage 1 of 2 - Loading audio files...</source>
        <translation>Schritt 1 von 2 - Audiodateien werden geladen...</translation>
    </message>
    <message>
        <source>Stage 2 of 2 - Comparing audio files...</source>
        <translation>Schritt 2 von 2 - Audiodateien werden verglichen...</translation>
    </message>
    <message>
        <source>Creating matching groups...</source>
        <translation>Treffergruppen werden gebildet...</translation>
    </message>
    <message>
        <source>1 file came from the cache.</source>
        <translation>1 Datei kam aus dem Cache.</translation>
    </message>
    <message numerus="yes">
        <source>%n files came from the cache.</source>
        <translation>
            <numerusform>%n Datei kam aus dem Cache.</numerusform>
            <numerusform>%n Dateien kamen aus dem Cache.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Aufräumen...</translation>
    </message>
    <message>
        <source>1 folder could not be read.</source>
        <translation>1 Ordner konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read.</source>
        <translation>
            <numerusform>%n Ordner konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Ordner konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder could be listed but not entered.</source>
        <translation>1 Ordner konnte aufgelistet, aber nicht geöffnet werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could be listed but not entered.</source>
        <translation>
            <numerusform>%n Ordner konnte aufgelistet, aber nicht geöffnet werden.</numerusform>
            <numerusform>%n Ordner konnten aufgelistet, aber nicht geöffnet werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 audio file could not be read.</source>
        <translation>1 Audiodatei konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n audio files could not be read.</source>
        <translation>
            <numerusform>%n Audiodatei konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Audiodateien konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 path was skipped as a hard link or repeated mount.</source>
        <translation>1 Pfad wurde als harter Link oder wiederholter Einhängepunkt übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n paths were skipped as hard links or repeated mounts.</source>
        <translation>
            <numerusform>%n Pfad wurde als harter Link oder wiederholter Einhängepunkt übersprungen.</numerusform>
            <numerusform>%n Pfade wurden als harte Links oder wiederholte Einhängepunkte übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 symbolic link was not followed.</source>
        <translation>1 symbolischer Link wurde nicht verfolgt.</translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links were not followed.</source>
        <translation>
            <numerusform>%n symbolischer Link wurde nicht verfolgt.</numerusform>
            <numerusform>%n symbolische Links wurden nicht verfolgt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotGuard</name>
    <message>
        <source>%1 failed:<byte value="xd"/>
%2</source>
        <extracomment>%1 names the part of the program that failed, %2 says why.</extracomment>
        <translation>%1 ist fehlgeschlagen:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TagPages</name>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>%1 of 5 stars</source>
        <extracomment>%1 is a number of stars such as 3.5.</extracomment>
        <translation>%1 von 5 Sternen</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>No description</source>
        <translation>Keine Beschreibung</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Album-Interpret</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Remix</source>
        <translation>Remix</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Gruppierung</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Dirigent</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Texter</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Produziert</translation>
    </message>
    <message>
        <source>Produced ℗ %1</source>
        <translation>Produziert ℗ %1</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <source>Encoded by</source>
        <translation>Kodiert von</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>Kodiereinstellungen</translation>
    </message>
    <message>
        <source>Album sort order</source>
        <translation>Album-Sortierung</translation>
    </message>
    <message>
        <source>Original artist</source>
        <translation>Ursprünglicher Interpret</translation>
    </message>
    <message>
        <source>Original title</source>
        <translation>Originaltitel</translation>
    </message>
    <message>
        <source>Original lyricist</source>
        <translation>Ursprünglicher Texter</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Ursprünglicher Dateiname</translation>
    </message>
    <message>
        <source>Original release date</source>
        <translation>Ursprüngliches Erscheinungsdatum</translation>
    </message>
    <message>
        <source>Artist URL</source>
        <translation>Interpret-URL</translation>
    </message>
    <message>
        <source>Audio file URL</source>
        <translation>Audiodatei-URL</translation>
    </message>
    <message>
        <source>Buy CD URL</source>
        <translation>CD-Kauf-URL</translation>
    </message>
    <message>
        <source>Publisher URL</source>
        <translation>Verlags-URL</translation>
    </message>
    <message>
        <source>Radio URL</source>
        <translation>Radio-URL</translation>
    </message>
    <message>
        <source>Copyright URL</source>
        <translation>Copyright-URL</translation>
    </message>
    <message>
        <source>Official audio source URL</source>
        <translation>Offizielle Audioquellen-URL</translation>
    </message>
    <message>
        <source>Payment URL</source>
        <translation>Zahlungs-URL</translation>
    </message>
    <message>
        <source>File owner URL</source>
        <translation>Dateibesitzer-URL</translation>
    </message>
    <message>
        <source>Radio station name</source>
        <translation>Name des Radiosenders</translation>
    </message>
    <message>
        <source>Radio station owner</source>
        <translation>Besitzer des Radiosenders</translation>
    </message>
    <message>
        <source>Release type</source>
        <translation>Veröffentlichungsart</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Erscheinungsdatum</translation>
    </message>
    <message>
        <source>Recording date</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Katalognummer</translation>
    </message>
    <message>
        <source>ISRC</source>
        <translation>ISRC</translation>
    </message>
    <message>
        <source>Album subtitle</source>
        <translation>Album-Untertitel</translation>
    </message>
    <message>
        <source>Part of series</source>
        <translation>Teil einer Reihe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Beliebtheit</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Vorliebe</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Artist sort order</source>
        <translation>Interpret-Sortierung</translation>
    </message>
    <message>
        <source>Title sort order</source>
        <translation>Titel-Sortierung</translation>
    </message>
    <message>
        <source>Album artist sort order</source>
        <translation>Album-Interpret-Sortierung</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>... 1 more item</source>
        <translation>... 1 weiterer Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>... %n more items</source>
        <translation>
            <numerusform>... %n weiterer Eintrag</numerusform>
            <numerusform>... %n weitere Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>BINARY %1</source>
        <extracomment>%1 is the size of the binary item, such as 1.50 KB.</extracomment>
        <translation>BINÄR %1</translation>
    </message>
    <message>
        <source>No Flac tag vorbis comments found.</source>
        <translation>Keine Vorbis-Kommentare im Flac-Tag gefunden.</translation>
    </message>
    <message>
        <source>No MP4 tags found.</source>
        <translation>Keine MP4-Tags gefunden.</translation>
    </message>
    <message>
        <source>No Ogg tag vorbis comments found.</source>
        <translation>Keine Vorbis-Kommentare im Ogg-Tag gefunden.</translation>
    </message>
    <message>
        <source>No WMA tags found.</source>
        <translation>Keine WMA-Tags gefunden.</translation>
    </message>
    <message>
        <source>ID3v1 Tag</source>
        <translation>ID3v1-Tag</translation>
    </message>
    <message>
        <source>No ID3v1 tags found.</source>
        <translation>Keine ID3v1-Tags gefunden.</translation>
    </message>
    <message>
        <source>ID3v2 Tag</source>
        <translation>ID3v2-Tag</translation>
    </message>
    <message>
        <source>No ID3v2 tags found.</source>
        <translation>Keine ID3v2-Tags gefunden.</translation>
    </message>
    <message>
        <source>APE Tag</source>
        <translation>APE-Tag</translation>
    </message>
    <message>
        <source>No APE tags found.</source>
        <translation>Keine APE-Tags gefunden.</translation>
    </message>
    <message>
        <source>Flac Tag Vorbis Comments</source>
        <translation>Flac-Tag Vorbis-Kommentare</translation>
    </message>
    <message>
        <source>MP4 Tag</source>
        <translation>MP4-Tag</translation>
    </message>
    <message>
        <source>Ogg Tag</source>
        <translation>Ogg-Tag</translation>
    </message>
    <message>
        <source>No Ogg tags found.</source>
        <translation>Keine Ogg-Tags gefunden.</translation>
    </message>
    <message>
        <source>WMA Tag</source>
        <translation>WMA-Tag</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>no folder for the trash is known (HOME is not set)</source>
        <translation>kein Ordner für den Papierkorb bekannt (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the trash cannot be made in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Der Papierkorb kann in %1 nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 and cannot be passed to the trash unchanged</source>
        <translation>Der Name ist kein gültiges UTF-8 und kann nicht unverändert an den Papierkorb übergeben werden</translation>
    </message>
    <message>
        <source>the trash refused it</source>
        <translation>vom Papierkorb abgelehnt</translation>
    </message>
    <message>
        <source>it was moved to %1 instead of the trash</source>
        <translation>statt in den Papierkorb nach %1 verschoben</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>1 Byte</source>
        <translation>1 Byte</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
    <message>
        <source>%1 ZB</source>
        <translation>%1 ZB</translation>
    </message>
    <message>
        <source>%1 YB</source>
        <translation>%1 YB</translation>
    </message>
    <message>
        <source>1 day %1</source>
        <extracomment>%1 is the rest of the time as hh:mm:ss.</extracomment>
        <translation>1 Tag %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days %1</source>
        <translation>
            <numerusform>%n Tag %1</numerusform>
            <numerusform>%n Tage %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonalyne::TAgreementStrip</name>
    <message>
        <source>Agreement with the kept copy</source>
        <translation>Übereinstimmung mit der behaltenen Kopie</translation>
    </message>
    <message>
        <source>Solid green: the copies sound the same. Hatched red: they differ. Dotted grey: the other copy has nothing there.</source>
        <translation>Grün ausgefüllt: Die Kopien klingen gleich. Rot schraffiert: Die Kopien unterscheiden sich. Grau gepunktet: Die andere Kopie hat dort nichts.</translation>
    </message>
    <message>
        <source>Select a file to see where it agrees with the kept copy.</source>
        <translation>Wählen Sie eine Datei, um zu sehen, wo sie mit der behaltenen Kopie übereinstimmt.</translation>
    </message>
    <message>
        <source>No acoustic fingerprint to compare with &quot;%1&quot;.</source>
        <extracomment>%1 is the name of the other file.</extracomment>
        <translation>Kein akustischer Fingerabdruck zum Vergleich mit „%1“.</translation>
    </message>
    <message>
        <source>Comparing with &quot;%1&quot;...</source>
        <translation>Vergleich mit „%1“...</translation>
    </message>
    <message>
        <source>No alignment with &quot;%1&quot; found.</source>
        <translation>Keine passende Ausrichtung zu „%1“ gefunden.</translation>
    </message>
    <message>
        <source>Agrees with &quot;%1&quot; over %2 % of its playtime and covers %3 % of &quot;%1&quot;; offset %4 s.</source>
        <extracomment>%1 is the other file&apos;s name, %2 and %3 whole percent, %4 seconds.</extracomment>
        <translation>Stimmt über %2 % ihrer Spieldauer mit „%1“ überein und deckt %3 % von „%1“ ab; Versatz %4 s.</translation>
    </message>
    <message>
        <source>Sounds the same over %1 % of the playtime, differs over %2 %, and has nothing to compare with over %3 %.</source>
        <extracomment>What a screen reader says of the strip; %1, %2 and %3 are whole percent of the file&apos;s playtime.</extracomment>
        <translation>Klingt über %1 % der Spieldauer gleich, unterscheidet sich über %2 % und hat über %3 % nichts zum Vergleichen.</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumPairsModel</name>
    <message>
        <source>%1 kbps</source>
        <extracomment>A bit rate in kilobits per second.</extracomment>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>The values of folder A and of folder B side by side.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 in both</source>
        <extracomment>%1 tracks of the album pair&apos;s %2 are in both folders.</extracomment>
        <translation>%1 von %2 in beiden</translation>
    </message>
    <message>
        <source>; only in A: %1</source>
        <translation>; nur in A: %1</translation>
    </message>
    <message>
        <source>; only in B: %1</source>
        <translation>; nur in B: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 names some tracks; %n more are not named.</extracomment>
        <translation>
            <numerusform>%1 und %n weiterer</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
Kept by the quality rules</source>
        <translation>%1
Von den Qualitätsregeln behalten</translation>
    </message>
    <message>
        <source>%1
Mark the other folder marks its files that are also in folder A</source>
        <translation>%1
„Anderen Ordner markieren“ markiert die Dateien dieses Ordners, die auch in Ordner A liegen</translation>
    </message>
    <message>
        <source>Folder A</source>
        <translation>Ordner A</translation>
    </message>
    <message>
        <source>Folder B</source>
        <translation>Ordner B</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Formate</translation>
    </message>
    <message>
        <source>Typical bit rate</source>
        <translation>Typische Bitrate</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Space to free</source>
        <translation>Platzgewinn</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumSettings</name>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>for example flac, opus, mp3</source>
        <translation>zum Beispiel flac, opus, mp3</translation>
    </message>
    <message>
        <source>Album match:</source>
        <translation>Album-Übereinstimmung:</translation>
    </message>
    <message>
        <source>Two folders hold the same album when this share of the smaller one&apos;s audio files have a duplicate in the other. Default is 80 %.</source>
        <translation>Zwei Ordner enthalten dasselbe Album, wenn dieser Anteil der Audiodateien des kleineren ein Duplikat im anderen hat. Standard ist 80 %.</translation>
    </message>
    <message>
        <source>Preferred formats:</source>
        <translation>Bevorzugte Formate:</translation>
    </message>
    <message>
        <source>The formats to keep first, best first, when copies or folders are marked; they decide before lossless over lossy. Empty: the quality rules alone decide.</source>
        <translation>Die Formate, die beim Markieren von Kopien oder Ordnern zuerst behalten werden, das beste zuerst; sie entscheiden noch vor „verlustfrei vor verlustbehaftet“. Leer: Allein die Qualitätsregeln entscheiden.</translation>
    </message>
    <message>
        <source>Duplicate albums:</source>
        <translation>Doppelte Alben:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no format Sonalyne knows. Preferred formats are named like the file types, for example flac, opus or mp3.</source>
        <translation>„%1“ ist kein Format, das Sonalyne kennt. Bevorzugte Formate werden wie die Dateitypen benannt, zum Beispiel flac, opus oder mp3.</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumTracksModel</name>
    <message>
        <source>%1
Only in folder A: never marked by Mark the other folder</source>
        <translation>%1
Nur in Ordner A: wird von „Anderen Ordner markieren“ nie markiert</translation>
    </message>
    <message>
        <source>%1
Only in folder B: never marked by Mark the other folder</source>
        <translation>%1
Nur in Ordner B: wird von „Anderen Ordner markieren“ nie markiert</translation>
    </message>
    <message>
        <source>In folder A</source>
        <translation>In Ordner A</translation>
    </message>
    <message>
        <source>In folder B</source>
        <translation>In Ordner B</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>only in folder A</source>
        <translation>nur in Ordner A</translation>
    </message>
    <message>
        <source>only in folder B</source>
        <translation>nur in Ordner B</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>geschützt</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>nicht markiert</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumsView</name>
    <message>
        <source>Mark the other folder</source>
        <translation>Anderen Ordner markieren</translation>
    </message>
    <message>
        <source>Checkmark the files of folder B that are also in folder A; tracks only folder B holds stay</source>
        <translation>Die Dateien von Ordner B markieren, die auch in Ordner A liegen; Titel, die nur Ordner B enthält, bleiben</translation>
    </message>
    <message>
        <source>Mark the other folder in every album pair</source>
        <translation>In jedem Albumpaar den anderen Ordner markieren</translation>
    </message>
    <message>
        <source>No album pairs: no two folders hold the same music.</source>
        <translation>Keine Albumpaare: Keine zwei Ordner enthalten dieselbe Musik.</translation>
    </message>
    <message>
        <source>Folders that hold the same music, the largest space to free first. Folder A is the one the quality rules keep.</source>
        <translation>Ordner mit derselben Musik, der größte Platzgewinn zuerst. Ordner A ist der, den die Qualitätsregeln behalten.</translation>
    </message>
    <message>
        <source>Album pairs</source>
        <translation>Albumpaare</translation>
    </message>
    <message>
        <source>Tracks of the selected album pair</source>
        <translation>Titel des ausgewählten Albumpaars</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormAbout</name>
    <message>
        <source>Sonalyne duplicate audio file finder</source>
        <translation>Sonalyne – Suche nach doppelten Audiodateien</translation>
    </message>
    <message>
        <source>(not there yet)</source>
        <translation>(noch nicht vorhanden)</translation>
    </message>
    <message>
        <source>Libraries in use:</source>
        <translation>Verwendete Bibliotheken:</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (erstellt mit %2)</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Cache: %1</source>
        <translation>Cache: %1</translation>
    </message>
    <message>
        <source>Logs: none are kept. In debug mode the file being decoded is named in %1</source>
        <translation>Protokolle: Es werden keine geführt. Im Debug-Modus wird die gerade dekodierte Datei in %1 genannt</translation>
    </message>
    <message>
        <source>About Sonalyne</source>
        <translation>Über Sonalyne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormDialogDebugLoad</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Last time debug mode was used and the application crashed when processing the following file:</source>
        <translation>Beim letzten Mal war der Debug-Modus aktiv, und das Programm ist bei der Verarbeitung dieser Datei abgestürzt:</translation>
    </message>
    <message>
        <source>Please remove this file from the folder structure where searching for duplicate audio files and run the scan again!</source>
        <translation>Bitte entfernen Sie diese Datei aus den Ordnern, die nach doppelten Audiodateien durchsucht werden, und starten Sie die Suche erneut!</translation>
    </message>
    <message>
        <source>Open this audio file with the system default application</source>
        <translation>Diese Audiodatei mit der Standardanwendung des Systems öffnen</translation>
    </message>
    <message>
        <source>Show the folder where this audio file is located</source>
        <translation>Den Ordner dieser Audiodatei anzeigen</translation>
    </message>
    <message>
        <source>Delete this audio file...</source>
        <translation>Diese Audiodatei löschen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>Are you sure you want to move the following file to the trash?</source>
        <translation>Möchten Sie die folgende Datei wirklich in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash:</source>
        <translation>Die Datei konnte nicht in den Papierkorb verschoben werden:</translation>
    </message>
    <message>
        <source>The debug file could not be deleted:</source>
        <translation>Die Debug-Datei konnte nicht gelöscht werden:</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormDialogLotOfFiles</name>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information:</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormFailedFiles</name>
    <message>
        <source>its sound could not be read in full. What was read of it was compared, and so were its content and its tags.</source>
        <translation>Der Ton konnte nicht vollständig gelesen werden. Der gelesene Teil wurde verglichen, ebenso Inhalt und Tags.</translation>
    </message>
    <message>
        <source>their sound could not be read in full. What was read of them was compared, and so were their contents and their tags.</source>
        <translation>Der Ton konnte jeweils nicht vollständig gelesen werden. Der gelesene Teil wurde verglichen, ebenso Inhalte und Tags.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says how many files could not be compared, %2 why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected files with their reasons (all when none is selected)</source>
        <translation>Die ausgewählten Dateien mit ihren Gründen kopieren (alle, wenn keine ausgewählt ist)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copied 1 file with its reason to the clipboard.</source>
        <translation>1 Datei mit ihrem Grund in die Zwischenablage kopiert.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n files with their reasons to the clipboard.</source>
        <translation>
            <numerusform>%n Datei mit ihrem Grund in die Zwischenablage kopiert.</numerusform>
            <numerusform>%n Dateien mit ihren Gründen in die Zwischenablage kopiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormMain</name>
    <message>
        <source>Only folders can be searched:</source>
        <translation>Nur Ordner können durchsucht werden:</translation>
    </message>
    <message>
        <source>The folder to search does not exist:</source>
        <translation>Der zu durchsuchende Ordner existiert nicht:</translation>
    </message>
    <message>
        <source>Status information:</source>
        <translation>Statusinformationen:</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Scan computer for duplicate audio files.</source>
        <translation>Computer nach doppelten Audiodateien durchsuchen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The tool-bar button that stops a search.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Suche anhalten</translation>
    </message>
    <message>
        <source>Mark copies</source>
        <translation>Kopien markieren</translation>
    </message>
    <message>
        <source>Checkmark all but the best copy in each group</source>
        <translation>Alle außer der besten Kopie jeder Gruppe markieren</translation>
    </message>
    <message>
        <source>Delete checkmarked audio files...</source>
        <translation>Markierte Audiodateien löschen...</translation>
    </message>
    <message>
        <source>Delete selected checkmarked audio files from the computer...</source>
        <translation>Ausgewählte markierte Audiodateien vom Computer löschen...</translation>
    </message>
    <message>
        <source>Open selected audio file&apos;s folder</source>
        <translation>Ordner der ausgewählten Audiodatei öffnen</translation>
    </message>
    <message>
        <source>Open selected audio file&apos;s folder...</source>
        <translation>Ordner der ausgewählten Audiodatei öffnen...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Settings options...</source>
        <translation>Einstellungen ändern...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Work left:</source>
        <translation>Verbleibend:</translation>
    </message>
    <message>
        <source>Estimated remaining time:</source>
        <translation>Geschätzte Restzeit:</translation>
    </message>
    <message>
        <source>Audio files found:</source>
        <translation>Gefundene Audiodateien:</translation>
    </message>
    <message>
        <source>Similar audio files found:</source>
        <translation>Gefundene ähnliche Audiodateien:</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Suchfortschritt</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Groups of duplicate audio files. Space checkmarks the selected files, Delete moves them to the trash, the menu key opens a file&apos;s menu, Ctrl+Down and Ctrl+Up move between groups.</source>
        <translation>Gruppen doppelter Audiodateien. Die Leertaste markiert die ausgewählten Dateien, Entf verschiebt sie in den Papierkorb, die Menütaste öffnet das Menü einer Datei, Strg+Runter und Strg+Hoch wechseln zwischen Gruppen.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Tag pages</source>
        <translation>Tag-Seiten</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Playtime:</source>
        <translation>Spieldauer:</translation>
    </message>
    <message>
        <source>Audio File Information:</source>
        <translation>Informationen zur Audiodatei:</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation>Coverbild</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save Results As XML File...</source>
        <translation>Ergebnisse als XML-Datei &amp;speichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Privacy Policy...</source>
        <translation>&amp;Datenschutzerklärung...</translation>
    </message>
    <message>
        <source>&amp;About Sonalyne...</source>
        <translation>Ü&amp;ber Sonalyne...</translation>
    </message>
    <message>
        <source>&amp;Forget remembered non-duplicates (%1)...</source>
        <translation>Gemerkte Nicht-Duplikate &amp;vergessen (%1)...</translation>
    </message>
    <message>
        <source>No audio device: playback is silent</source>
        <translation>Kein Audiogerät: Die Wiedergabe bleibt stumm</translation>
    </message>
    <message>
        <source>The audio device failed: playback is silent</source>
        <translation>Das Audiogerät ist ausgefallen: Die Wiedergabe bleibt stumm</translation>
    </message>
    <message>
        <source>Error initializing audio!<byte value="xd"/>
(%1)</source>
        <extracomment>%1 is the audio system&apos;s reason.</extracomment>
        <translation>Fehler beim Initialisieren der Audioausgabe!<byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>(Error code: %1)</source>
        <translation>(Fehlercode: %1)</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>The privacy statement could not be found.</source>
        <translation>Die Datenschutzerklärung wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The privacy statement could not be opened:</source>
        <translation>Die Datenschutzerklärung konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>There is nothing to save: the list of duplicates is empty.</source>
        <translation>Es gibt nichts zu speichern: Die Liste der Duplikate ist leer.</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existiert bereits.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Show the files and why they could not be read</source>
        <translation>Die Dateien anzeigen und warum sie nicht gelesen werden konnten</translation>
    </message>
    <message>
        <source>Move 1 checkmarked file (%1) to the trash?</source>
        <extracomment>%1 is the size of the files together.</extracomment>
        <translation>1 markierte Datei (%1) in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n checkmarked files (%1) to the trash?</source>
        <translation>
            <numerusform>%n markierte Datei (%1) in den Papierkorb verschieben?</numerusform>
            <numerusform>%n markierte Dateien (%1) in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move 1 selected file (%1) to the trash?</source>
        <translation>1 ausgewählte Datei (%1) in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n selected files (%1) to the trash?</source>
        <translation>
            <numerusform>%n ausgewählte Datei (%1) in den Papierkorb verschieben?</numerusform>
            <numerusform>%n ausgewählte Dateien (%1) in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 group would keep no copy</source>
        <translation>1 Gruppe würde keine Kopie behalten</translation>
    </message>
    <message numerus="yes">
        <source>%n groups would keep no copy</source>
        <translation>
            <numerusform>%n Gruppe würde keine Kopie behalten</numerusform>
            <numerusform>%n Gruppen würden keine Kopie behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>The end of a list of groups too long to name them all.</extracomment>
        <translation>
            <numerusform>%n weiterer</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;Match 4 and Match 9&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 says how many groups, %2 names them.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>1 of these files has other names (hard links): its data stays on the disk while another name exists.</source>
        <translation>1 dieser Dateien hat weitere Namen (harte Links): Die Daten bleiben auf dem Datenträger, solange ein anderer Name existiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these files have other names (hard links): their data stays on the disk while another name exists.</source>
        <translation>
            <numerusform>%n dieser Dateien hat weitere Namen (harte Links): Die Daten bleiben auf dem Datenträger, solange ein anderer Name existiert.</numerusform>
            <numerusform>%n dieser Dateien haben weitere Namen (harte Links): Die Daten bleiben auf dem Datenträger, solange ein anderer Name existiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved 1 file (%1) to the trash.</source>
        <translation>1 Datei (%1) in den Papierkorb verschoben.</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n files (%1) to the trash.</source>
        <translation>
            <numerusform>%n Datei (%1) in den Papierkorb verschoben.</numerusform>
            <numerusform>%n Dateien (%1) in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The space is freed when the trash is emptied.</source>
        <translation>Der Platz wird frei, wenn der Papierkorb geleert wird.</translation>
    </message>
    <message>
        <source>The space is freed.</source>
        <translation>Der Platz ist freigegeben.</translation>
    </message>
    <message>
        <source>The space of the files copied to a trash on another drive is freed; the rest when the trash is emptied.</source>
        <translation>Der Platz der Dateien, die in einen Papierkorb auf einem anderen Laufwerk kopiert wurden, ist freigegeben; der Rest, sobald der Papierkorb geleert wird.</translation>
    </message>
    <message>
        <source>1 of them has other names, so its data stays on the disk.</source>
        <translation>1 davon hat weitere Namen, daher bleiben ihre Daten auf dem Datenträger.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them have other names, so their data stays on the disk.</source>
        <translation>
            <numerusform>%n davon hat weitere Namen, daher bleiben ihre Daten auf dem Datenträger.</numerusform>
            <numerusform>%n davon haben weitere Namen, daher bleiben ihre Daten auf dem Datenträger.</numerusform>
        </translation>
    </message>
    <message>
        <source>These files could not be moved to the trash and stay where they are:</source>
        <translation>Diese Dateien konnten nicht in den Papierkorb verschoben werden und bleiben, wo sie sind:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <extracomment>The end of a list of files too long to name them all; %1 is how many more.</extracomment>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Please checkmark the files you want to delete first!</source>
        <translation>Bitte markieren Sie zuerst die Dateien, die Sie löschen möchten!</translation>
    </message>
    <message>
        <source>1 checkmarked file is in a protected folder and stays where it is.</source>
        <translation>1 markierte Datei liegt in einem geschützten Ordner und bleibt, wo sie ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n checkmarked files are in protected folders and stay where they are.</source>
        <translation>
            <numerusform>%n markierte Datei liegt in einem geschützten Ordner und bleibt, wo sie ist.</numerusform>
            <numerusform>%n markierte Dateien liegen in geschützten Ordnern und bleiben, wo sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 selected file is in a protected folder and stays where it is.</source>
        <translation>1 ausgewählte Datei liegt in einem geschützten Ordner und bleibt, wo sie ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n selected files are in protected folders and stay where they are.</source>
        <translation>
            <numerusform>%n ausgewählte Datei liegt in einem geschützten Ordner und bleibt, wo sie ist.</numerusform>
            <numerusform>%n ausgewählte Dateien liegen in geschützten Ordnern und bleiben, wo sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please select the audio file whose folder you want to open first!</source>
        <translation>Bitte wählen Sie zuerst die Audiodatei, deren Ordner Sie öffnen möchten!</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A command of a file&apos;s menu.
----------
Plays the selected file.</extracomment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Open with default application</source>
        <translation>Mit Standardanwendung öffnen</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Not a duplicate of the other files</source>
        <translation>Kein Duplikat der anderen Dateien</translation>
    </message>
    <message>
        <source>The file could not be opened:</source>
        <translation>Die Datei konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in a protected folder and is not moved to the trash.</source>
        <translation>„%1“ liegt in einem geschützten Ordner und wird nicht in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; (%2) to the trash?</source>
        <extracomment>%1 is the file&apos;s name, %2 its size.</extracomment>
        <translation>„%1“ (%2) in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>It has other names (hard links): its data stays on the disk while another name exists.</source>
        <translation>Die Datei hat weitere Namen (harte Links): Die Daten bleiben auf dem Datenträger, solange ein anderer Name existiert.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists in this folder. Nothing was renamed.</source>
        <translation>In diesem Ordner gibt es bereits eine Datei namens „%1“. Es wurde nichts umbenannt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>„%1“ konnte nicht umbenannt werden:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 MB, so it was ignored: the default settings are used and nothing is saved to it. Move it away or make it smaller to keep settings again.</source>
        <extracomment>%1 is the settings file, %2 the largest size a settings file may have.</extracomment>
        <translation>Die Einstellungsdatei %1 ist größer als %2 MB und wurde deshalb ignoriert: Es gelten die Standardeinstellungen, und nichts wird darin gespeichert. Verschieben oder verkleinern Sie sie, damit Einstellungen wieder gespeichert werden.</translation>
    </message>
    <message>
        <source>Press Start to search %1</source>
        <translation>Start drücken, um %1 zu durchsuchen</translation>
    </message>
    <message>
        <source>There is no documents folder to search (XDG_DOCUMENTS_DIR or ~/Documents).</source>
        <translation>Es gibt keinen Dokumente-Ordner zum Durchsuchen (XDG_DOCUMENTS_DIR oder ~/Documents).</translation>
    </message>
    <message>
        <source>Please select the folder to search.</source>
        <translation>Bitte wählen Sie den zu durchsuchenden Ordner.</translation>
    </message>
    <message>
        <source>There is no music folder to search (XDG_MUSIC_DIR or ~/Music).</source>
        <translation>Es gibt keinen Musik-Ordner zum Durchsuchen (XDG_MUSIC_DIR oder ~/Music).</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Markieren</translation>
    </message>
    <message>
        <source>Mark all but the &amp;best copy in each group</source>
        <translation>Alle außer der &amp;besten Kopie jeder Gruppe markieren</translation>
    </message>
    <message>
        <source>&amp;Unmark all</source>
        <translation>Alle Markierungen &amp;aufheben</translation>
    </message>
    <message>
        <source>&amp;Invert marks in selected group</source>
        <translation>Markierungen der gewählten Gruppe &amp;umkehren</translation>
    </message>
    <message>
        <source>Mark files in &amp;folder...</source>
        <translation>Dateien in &amp;Ordner markieren...</translation>
    </message>
    <message>
        <source>Please select a file of the group first!</source>
        <translation>Bitte wählen Sie zuerst eine Datei der Gruppe!</translation>
    </message>
    <message>
        <source>No files marked</source>
        <translation>Keine Dateien markiert</translation>
    </message>
    <message>
        <source>1 file marked (%1)</source>
        <extracomment>%1 is the size of the marked file.</extracomment>
        <translation>1 Datei markiert (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n files marked (%1)</source>
        <extracomment>%1 is the size of the marked files together.</extracomment>
        <translation>
            <numerusform>%n Datei markiert (%1)</numerusform>
            <numerusform>%n Dateien markiert (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The non-duplicates could not be saved:</source>
        <translation>Die Nicht-Duplikate konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>No non-duplicates are remembered.</source>
        <translation>Es sind keine Nicht-Duplikate gemerkt.</translation>
    </message>
    <message>
        <source>Forget the %1 remembered pairs of files that are not duplicates? Later searches group them again when they match.</source>
        <translation>Die %1 gemerkten Dateipaare vergessen, die keine Duplikate sind? Spätere Suchen gruppieren sie wieder, wenn sie übereinstimmen.</translation>
    </message>
    <message>
        <source>Matched by its tags only: its sound was not compared with the other files of the group.</source>
        <translation>Nur über die Tags gefunden: Der Ton wurde nicht mit den anderen Dateien der Gruppe verglichen.</translation>
    </message>
    <message>
        <source>No other copy in the group to compare with.</source>
        <translation>Keine andere Kopie in der Gruppe zum Vergleichen.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>playback</comment>
        <extracomment>Stops playing the file (not the search).</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Playback time</source>
        <translation>Wiedergabezeit</translation>
    </message>
    <message>
        <source>Click it, or press Space, to switch between the time played and the time left.</source>
        <translation>Klicken Sie darauf oder drücken Sie die Leertaste, um zwischen gespielter und verbleibender Zeit zu wechseln.</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>Where in the file playback is; move it to jump.</source>
        <translation>Wo die Wiedergabe in der Datei steht; verschieben, um zu springen.</translation>
    </message>
    <message>
        <source>Please select the audio file you want to play first!</source>
        <translation>Bitte wählen Sie zuerst die Audiodatei, die Sie abspielen möchten!</translation>
    </message>
    <message>
        <source>This file has 1 other name (a hard link).</source>
        <translation>Diese Datei hat 1 weiteren Namen (einen harten Link).</translation>
    </message>
    <message numerus="yes">
        <source>This file has %n other names (hard links).</source>
        <translation>
            <numerusform>Diese Datei hat %n weiteren Namen (einen harten Link).</numerusform>
            <numerusform>Diese Datei hat %n weitere Namen (harte Links).</numerusform>
        </translation>
    </message>
    <message>
        <source>Its data stays on the disk while another name exists, so moving this one to the trash frees no space.</source>
        <translation>Die Daten bleiben auf dem Datenträger, solange ein anderer Name existiert; diesen Namen in den Papierkorb zu verschieben, gibt daher keinen Platz frei.</translation>
    </message>
    <message>
        <source>Also named:</source>
        <translation>Weitere Namen:</translation>
    </message>
    <message>
        <source>The file is no longer there.</source>
        <translation>Die Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Expand all groups</source>
        <translation>Alle Gruppen &amp;ausklappen</translation>
    </message>
    <message>
        <source>&amp;Collapse all groups</source>
        <translation>Alle Gruppen &amp;einklappen</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>&amp;Nächste Gruppe</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>&amp;Vorherige Gruppe</translation>
    </message>
    <message>
        <source>Only groups that need &amp;review</source>
        <translation>Nur zu &amp;prüfende Gruppen</translation>
    </message>
    <message>
        <source>Groups with a file matched by tags alone or not read in full, a low similarity, or every file checkmarked</source>
        <translation>Gruppen mit einer nur über Tags gefundenen oder nicht vollständig gelesenen Datei, geringer Ähnlichkeit oder lauter markierten Dateien</translation>
    </message>
    <message>
        <source>Clear the current results and search again?</source>
        <translation>Die aktuellen Ergebnisse verwerfen und erneut suchen?</translation>
    </message>
    <message>
        <source>Are you sure you want to abort processing?</source>
        <translation>Möchten Sie die Verarbeitung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>No cover picture</source>
        <translation>Kein Coverbild</translation>
    </message>
    <message>
        <source>A cover picture that cannot be shown</source>
        <translation>Ein Coverbild, das nicht angezeigt werden kann</translation>
    </message>
    <message>
        <source>A cover picture</source>
        <translation>Ein Coverbild</translation>
    </message>
    <message>
        <source>Its sound was not read in full (%1), so it is never marked for you.</source>
        <extracomment>%1 is why, such as &quot;decoded only to 00:05&quot;.</extracomment>
        <translation>Der Ton wurde nicht vollständig gelesen (%1), daher wird die Datei nie automatisch markiert.</translation>
    </message>
    <message>
        <source>Matched by its tags only: its sound was not compared with the other files, so it is never marked for you.</source>
        <translation>Nur über die Tags gefunden: Der Ton wurde nicht mit den anderen Dateien verglichen, daher wird die Datei nie automatisch markiert.</translation>
    </message>
    <message>
        <source>nothing can be freed</source>
        <translation>nichts freizugeben</translation>
    </message>
    <message>
        <source>1 file, %1 can be freed</source>
        <extracomment>%1 is a size, such as 8.12 MB.</extracomment>
        <translation>1 Datei, %1 freigebbar</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 can be freed</source>
        <translation>
            <numerusform>%n Datei, %1 freigebbar</numerusform>
            <numerusform>%n Dateien, %1 freigebbar</numerusform>
        </translation>
    </message>
    <message>
        <source>This group needs a look before a clean-up.</source>
        <translation>Diese Gruppe sollte vor dem Aufräumen geprüft werden.</translation>
    </message>
    <message>
        <source>In a protected folder: never marked or moved to the trash.</source>
        <translation>In einem geschützten Ordner: wird nie markiert oder in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Match %1</source>
        <extracomment>A group of duplicates in the list; %1 is its number.</extracomment>
        <translation>Treffer %1</translation>
    </message>
    <message>
        <source>%1, needs a look</source>
        <extracomment>What a screen reader says of a group that needs a look; %1 is the group&apos;s caption.</extracomment>
        <translation>%1, sollte geprüft werden</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>geschützt</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>nicht markiert</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a screen reader says of a file&apos;s row: %1 the file name, %2 why it is in its group, %3 whether it is marked.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>needs a look</source>
        <translation>sollte geprüft werden</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The file&apos;s folder below the folder searched; the checkbox marks the file for the trash</source>
        <translation>Der Ordner der Datei unterhalb des durchsuchten Ordners; das Ankreuzfeld markiert die Datei für den Papierkorb</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>The file&apos;s name</source>
        <translation>Der Name der Datei</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>The file&apos;s size on the disk</source>
        <translation>Die Größe der Datei auf dem Datenträger</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Spieldauer</translation>
    </message>
    <message>
        <source>How long the audio plays</source>
        <translation>Wie lange die Aufnahme spielt</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>The artist from the file&apos;s tags</source>
        <translation>Der Interpret aus den Tags der Datei</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The title from the file&apos;s tags</source>
        <translation>Der Titel aus den Tags der Datei</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>The album from the file&apos;s tags</source>
        <translation>Das Album aus den Tags der Datei</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>The audio format</source>
        <translation>Das Audioformat</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>The bit rate in kilobits per second</source>
        <translation>Die Bitrate in Kilobit pro Sekunde</translation>
    </message>
    <message>
        <source>Match reason</source>
        <translation>Übereinstimmung</translation>
    </message>
    <message>
        <source>Why the file is in its group</source>
        <translation>Warum die Datei in ihrer Gruppe ist</translation>
    </message>
    <message>
        <source>Status of the search</source>
        <translation>Stand der Suche</translation>
    </message>
    <message>
        <source>Files marked</source>
        <translation>Markierte Dateien</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormRename</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Neuer Name:</translation>
    </message>
    <message>
        <source>The current name is not valid UTF-8: %1 stands for bytes that cannot be shown. Leaving the name as it is renames nothing.</source>
        <extracomment>%1 is the sign that stands for bytes that cannot be shown.</extracomment>
        <translation>Der aktuelle Name ist kein gültiges UTF-8: %1 steht für Bytes, die nicht angezeigt werden können. Wenn Sie den Namen unverändert lassen, wird nichts umbenannt.</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormSelectLocation</name>
    <message>
        <source>Location to search</source>
        <translation>Zu durchsuchender Ort</translation>
    </message>
    <message>
        <source>Please select a location to search:</source>
        <translation>Bitte wählen Sie einen Ort zum Durchsuchen:</translation>
    </message>
    <message>
        <source>My Music</source>
        <extracomment>The user&apos;s music folder (XDG_MUSIC_DIR).</extracomment>
        <translation>Meine Musik</translation>
    </message>
    <message>
        <source>My Documents</source>
        <extracomment>The user&apos;s documents folder (XDG_DOCUMENTS_DIR).</extracomment>
        <translation>Meine Dokumente</translation>
    </message>
    <message>
        <source>Whole computer</source>
        <translation>Gesamter Computer</translation>
    </message>
    <message>
        <source>Specified folder and its subfolders:</source>
        <translation>Angegebener Ordner und seine Unterordner:</translation>
    </message>
    <message>
        <source>Folder to search</source>
        <translation>Zu durchsuchender Ordner</translation>
    </message>
    <message>
        <source>Choose the folder to search</source>
        <translation>Den zu durchsuchenden Ordner wählen</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Debug-Modus</translation>
    </message>
    <message>
        <source>If the audio load process stage crashes activate debug mode and run the scan again. After the crash, the next time the application is started, it will report the audio file that caused the crash. In debug mode only a single loading thread is used so it&apos;s much slower, only use this option when needed.</source>
        <translation>Wenn das Laden der Audiodateien abstürzt, aktivieren Sie den Debug-Modus und starten Sie die Suche erneut. Nach dem Absturz meldet das Programm beim nächsten Start die Audiodatei, die den Absturz verursacht hat. Im Debug-Modus wird nur ein einziger Lade-Thread verwendet, daher ist er viel langsamer; verwenden Sie diese Option nur bei Bedarf.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the search.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 Samples</translation>
    </message>
    <message>
        <source>Larger values increase processing time.</source>
        <translation>Größere Werte verlängern die Verarbeitungszeit.</translation>
    </message>
    <message>
        <source>FFT size:</source>
        <translation>FFT-Größe:</translation>
    </message>
    <message>
        <source>Allowed frequency variation:</source>
        <translation>Erlaubte Frequenzabweichung:</translation>
    </message>
    <message>
        <source>Larger value increases processing time but results more relaxed compare results. Default is 12 Hz.</source>
        <translation>Ein größerer Wert verlängert die Verarbeitungszeit, liefert aber großzügigere Vergleichsergebnisse. Standard ist 12 Hz.</translation>
    </message>
    <message>
        <source>Allowed frame variation:</source>
        <translation>Erlaubte Frame-Abweichung:</translation>
    </message>
    <message>
        <source>Larger value increases processing time but results more relaxed compare results. Default is 0 frames.</source>
        <translation>Ein größerer Wert verlängert die Verarbeitungszeit, liefert aber großzügigere Vergleichsergebnisse. Standard ist 0 Frames.</translation>
    </message>
    <message>
        <source>Difference tolerance:</source>
        <translation>Differenztoleranz:</translation>
    </message>
    <message>
        <source>Larger value increases processing time but results more relaxed compare results. Default is 33 %.</source>
        <translation>Ein größerer Wert verlängert die Verarbeitungszeit, liefert aber großzügigere Vergleichsergebnisse. Standard ist 33 %.</translation>
    </message>
    <message>
        <source>Only compare when playtime difference is smaller than:</source>
        <translation>Nur vergleichen, wenn die Spieldauern weniger abweichen als:</translation>
    </message>
    <message>
        <source>Largest playtime difference in seconds</source>
        <translation>Größter Unterschied der Spieldauer in Sekunden</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>If you want to find songs in album files uncheck this option. Processing time will increase dramatically.</source>
        <translation>Um Lieder in Album-Dateien zu finden, schalten Sie diese Option aus. Die Verarbeitungszeit steigt dann stark an.</translation>
    </message>
    <message>
        <source>Minimum playtime to compare:</source>
        <translation>Mindestspieldauer zum Vergleichen:</translation>
    </message>
    <message>
        <source>Trim beginning and end silence (helps only when searching lossless, eg. WAV or Flac, audio files)</source>
        <translation>Stille am Anfang und Ende entfernen (hilft nur bei verlustfreien Audiodateien, z. B. WAV oder Flac)</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Click to reset all compare parameters to their default values.</source>
        <translation>Klicken, um alle Vergleichsparameter auf ihre Standardwerte zurückzusetzen.</translation>
    </message>
    <message>
        <source>Also match recordings that sound the same when aligned (robust to encoders and trimmed silence)</source>
        <translation>Auch Aufnahmen finden, die zeitlich ausgerichtet gleich klingen (unempfindlich gegen Encoder und gekürzte Stille)</translation>
    </message>
    <message>
        <source>Minimum similarity:</source>
        <translation>Mindestähnlichkeit:</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>File types to include in search</source>
        <translation>In die Suche einbezogene Dateitypen</translation>
    </message>
    <message>
        <source>Space checks or unchecks the selected file type.</source>
        <translation>Die Leertaste setzt oder entfernt das Häkchen beim ausgewählten Dateityp.</translation>
    </message>
    <message>
        <source>Follow symbolic links</source>
        <translation>Symbolischen Links folgen</translation>
    </message>
    <message>
        <source>Keep fingerprints between searches</source>
        <translation>Fingerabdrücke zwischen Suchen aufbewahren</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleich</translation>
    </message>
    <message>
        <source>Compare options:</source>
        <translation>Vergleichsoptionen:</translation>
    </message>
    <message>
        <source>Acoustic match:</source>
        <translation>Akustischer Abgleich:</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Dateien</translation>
    </message>
    <message>
        <source>File types to include in search:</source>
        <translation>In die Suche einbezogene Dateitypen:</translation>
    </message>
    <message>
        <source>C&amp;lean-up</source>
        <translation>&amp;Aufräumen</translation>
    </message>
    <message>
        <source>Cac&amp;he and updates</source>
        <translation>Cac&amp;he und Updates</translation>
    </message>
    <message>
        <source>Fingerprint cache:</source>
        <translation>Fingerabdruck-Cache:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Version file address:</source>
        <translation>Adresse der Versionsdatei:</translation>
    </message>
    <message>
        <source>Download page address:</source>
        <translation>Adresse der Download-Seite:</translation>
    </message>
    <message>
        <source>At each start the version file (plain text such as 0.2.0.0) is fetched; when it names a newer version, you are asked whether to open the download page. Leave either address empty to switch the check off. Only http and https addresses are used.</source>
        <translation>Bei jedem Start wird die Versionsdatei (reiner Text wie 0.2.0.0) abgerufen; nennt sie eine neuere Version, werden Sie gefragt, ob die Download-Seite geöffnet werden soll. Lassen Sie eine der beiden Adressen leer, um die Prüfung abzuschalten. Nur http- und https-Adressen werden verwendet.</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Nach Updates suchen:</translation>
    </message>
    <message>
        <source>Protected folders</source>
        <translation>Geschützte Ordner</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Protected folders: files here are never marked or moved to the trash.</source>
        <translation>Geschützte Ordner: Dateien darin werden nie markiert oder in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Protected folders:</source>
        <translation>Geschützte Ordner:</translation>
    </message>
    <message>
        <source>Clearing frees %1.</source>
        <translation>Leeren gibt %1 frei.</translation>
    </message>
    <message>
        <source>The cache is empty.</source>
        <translation>Der Cache ist leer.</translation>
    </message>
    <message>
        <source>Clear the fingerprint cache now? It frees %1, and the next search decodes every file again.</source>
        <translation>Den Fingerabdruck-Cache jetzt leeren? Das gibt %1 frei, und die nächste Suche dekodiert jede Datei erneut.</translation>
    </message>
    <message>
        <source>The cache could not be cleared:</source>
        <translation>Der Cache konnte nicht geleert werden:</translation>
    </message>
    <message>
        <source>The fingerprint cache was cleared; %1 freed.</source>
        <translation>Der Fingerabdruck-Cache wurde geleert; %1 freigegeben.</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Frame</numerusform>
            <numerusform>%n Frames</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Links to files and folders are followed; a file reached by several paths is listed once.</source>
        <translation>Links auf Dateien und Ordner wird gefolgt; eine über mehrere Pfade erreichbare Datei wird nur einmal aufgeführt.</translation>
    </message>
    <message>
        <source>Links to files and folders are not followed; the search says how many it passed over.</source>
        <translation>Links auf Dateien und Ordner wird nicht gefolgt; die Suche meldet, wie viele sie übergangen hat.</translation>
    </message>
    <message>
        <source>A file unchanged since the last search is not decoded again. The fingerprints, tags and details of each file are kept in your cache folder.</source>
        <translation>Eine seit der letzten Suche unveränderte Datei wird nicht erneut dekodiert. Fingerabdrücke, Tags und Details jeder Datei werden in Ihrem Cache-Ordner aufbewahrt.</translation>
    </message>
    <message>
        <source>Every file is decoded at every search; nothing is kept for the next one.</source>
        <translation>Jede Datei wird bei jeder Suche dekodiert; nichts wird für die nächste aufbewahrt.</translation>
    </message>
    <message>
        <source>Fast compare: only pairs that sound alike (for large libraries; may miss a copy near the limit)</source>
        <translation>Schneller Vergleich: nur Paare, die ähnlich klingen (für große Sammlungen; eine Kopie nahe der Grenze kann fehlen)</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormTrashProgress</name>
    <message>
        <source>Moving files to the trash</source>
        <translation>Dateien werden in den Papierkorb verschoben</translation>
    </message>
    <message numerus="yes">
        <source>Moving %n files to the trash...</source>
        <translation>
            <numerusform>%n Datei wird in den Papierkorb verschoben...</numerusform>
            <numerusform>%n Dateien werden in den Papierkorb verschoben...</numerusform>
        </translation>
    </message>
    <message>
        <source>Files moved</source>
        <translation>Verschobene Dateien</translation>
    </message>
</context>
<context>
    <name>sonalyne::TResultsSwitch</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>The groups of duplicate files</source>
        <translation>Die Gruppen doppelter Dateien</translation>
    </message>
    <message>
        <source>Folders that hold the same music</source>
        <translation>Ordner mit derselben Musik</translation>
    </message>
    <message>
        <source>Results view</source>
        <translation>Ergebnisansicht</translation>
    </message>
</context>
<context>
    <name>sonalyne::TVersionUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>Kein Update verfügbar.</translation>
    </message>
    <message>
        <source>New version available for %1&apos;s %2<byte value="xd"/>
Current version: %3<byte value="xd"/>
Newer version: %4<byte value="xd"/>
Do you want to download the update now?</source>
        <extracomment>%1 is the maker&apos;s name, %2 the program&apos;s description, %3 and %4 versions such as 0.2.0.0.</extracomment>
        <translation>Neue Version verfügbar für %2 von %1<byte value="xd"/>
Aktuelle Version: %3<byte value="xd"/>
Neuere Version: %4<byte value="xd"/>
Möchten Sie das Update jetzt herunterladen?</translation>
    </message>
</context>
</TS>
