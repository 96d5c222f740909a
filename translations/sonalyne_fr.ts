<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Audio</name>
    <message>
        <source>An incorrect version of the audio decoding libraries was loaded</source>
        <translation>Une version incorrecte des bibliothèques de décodage audio a été chargée</translation>
    </message>
    <message>
        <source>the audio device could not be started (error %1)</source>
        <translation>le périphérique audio n&apos;a pas pu être démarré (erreur %1)</translation>
    </message>
</context>
<context>
    <name>Cache</name>
    <message>
        <source>The fingerprint cache could not be written: the disk is full. This search&apos;s results were not kept.</source>
        <translation>Le cache des empreintes n&apos;a pas pu être écrit&#xa0;: le disque est plein. Les résultats de cette recherche n&apos;ont pas été conservés.</translation>
    </message>
    <message>
        <source>The fingerprint cache could not be written: it is read-only. This search&apos;s results were not kept.</source>
        <translation>Le cache des empreintes n&apos;a pas pu être écrit&#xa0;: il est en lecture seule. Les résultats de cette recherche n&apos;ont pas été conservés.</translation>
    </message>
    <message>
        <source>The fingerprint cache could not be written. This search&apos;s results were not kept.</source>
        <translation>Le cache des empreintes n&apos;a pas pu être écrit. Les résultats de cette recherche n&apos;ont pas été conservés.</translation>
    </message>
    <message>
        <source>The fingerprint cache was damaged; it was moved to %1 and a new one was started.</source>
        <extracomment>%1 is the path the damaged cache was moved to.</extracomment>
        <translation>Le cache des empreintes était endommagé&#xa0;; il a été déplacé vers %1 et un nouveau cache a été créé.</translation>
    </message>
    <message>
        <source>The fingerprint cache cannot be written: it was read, but this search&apos;s results were not kept.</source>
        <translation>Le cache des empreintes ne peut pas être écrit&#xa0;: il a été lu, mais les résultats de cette recherche n&apos;ont pas été conservés.</translation>
    </message>
</context>
<context>
    <name>FailedFiles</name>
    <message>
        <source>1 file could not be compared</source>
        <translation>1 fichier n&apos;a pas pu être comparé</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be compared</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être comparé</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être comparés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>cannot open</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>impossible à ouvrir</translation>
    </message>
    <message>
        <source>cannot open (%1)</source>
        <translation>impossible à ouvrir (%1)</translation>
    </message>
    <message>
        <source>changed during the search</source>
        <translation>modifié pendant la recherche</translation>
    </message>
    <message>
        <source>not an audio stream</source>
        <translation>n&apos;est pas un flux audio</translation>
    </message>
    <message>
        <source>no decoder for its audio</source>
        <translation>aucun décodeur pour son audio</translation>
    </message>
    <message>
        <source>no decoder for its audio (%1)</source>
        <translation>aucun décodeur pour son audio (%1)</translation>
    </message>
    <message>
        <source>not enough memory to decode it</source>
        <translation>pas assez de mémoire pour le décoder</translation>
    </message>
    <message>
        <source>no audio data</source>
        <translation>aucune donnée audio</translation>
    </message>
    <message>
        <source>decoded only to %1</source>
        <extracomment>%1 is a position in the file, such as 00:05.</extracomment>
        <translation>décodé seulement jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>deleted during the search</source>
        <translation>supprimé pendant la recherche</translation>
    </message>
    <message>
        <source>cannot be resampled</source>
        <translation>rééchantillonnage impossible</translation>
    </message>
    <message>
        <source>decoder error at %1</source>
        <translation>erreur du décodeur à %1</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>changed during the search: %1</source>
        <extracomment>%1 is why decoding failed, such as &quot;decoder error at 01:23&quot;.</extracomment>
        <translation>modifié pendant la recherche&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>The folder could not be opened:</source>
        <translation>Le dossier n&apos;a pas pu être ouvert&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MatchReason</name>
    <message>
        <source>Same content</source>
        <translation>Même contenu</translation>
    </message>
    <message>
        <source>Fingerprint %1 %</source>
        <extracomment>%1 is the similarity in whole percent.</extracomment>
        <translation>Empreinte %1&#xa0;%</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Empreinte</translation>
    </message>
    <message>
        <source>Acoustic %1 %</source>
        <translation>Acoustique %1&#xa0;%</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acoustique</translation>
    </message>
    <message>
        <source>Same tags</source>
        <translation>Mêmes tags</translation>
    </message>
</context>
<context>
    <name>NonDuplicates</name>
    <message>
        <source>The remembered non-duplicates could not be read (%1) from %2; no pair is left out of this search.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the file.</extracomment>
        <translation>Les non-doublons mémorisés n&apos;ont pas pu être lus (%1) depuis %2&#xa0;; aucune paire n&apos;est exclue de cette recherche.</translation>
    </message>
    <message>
        <source>The file of remembered non-duplicates is too large to be one and is ignored: %1</source>
        <translation>Le fichier des non-doublons mémorisés est trop volumineux pour en être un et est ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The remembered non-duplicates could not be read from %1; no pair is left out of this search.</source>
        <translation>Les non-doublons mémorisés n&apos;ont pas pu être lus depuis %1&#xa0;; aucune paire n&apos;est exclue de cette recherche.</translation>
    </message>
    <message>
        <source>The file of remembered non-duplicates is damaged and is ignored: %1 (it is replaced when you next mark a file as not a duplicate).</source>
        <translation>Le fichier des non-doublons mémorisés est endommagé et est ignoré&#xa0;: %1 (il sera remplacé la prochaine fois que vous marquerez un fichier comme n&apos;étant pas un doublon).</translation>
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
        <translation>Bande originale</translation>
    </message>
    <message>
        <source>Live performance</source>
        <translation>Concert</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Livre audio</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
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
        <translation>Veuillez saisir un nom.</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Un nom de fichier ne peut pas contenir «&#xa0;/&#xa0;».</translation>
    </message>
    <message>
        <source>A file name cannot contain a NUL character.</source>
        <translation>Un nom de fichier ne peut pas contenir de caractère NUL.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; cannot be file names.</source>
        <translation>«&#xa0;.&#xa0;» et «&#xa0;..&#xa0;» ne peuvent pas être des noms de fichier.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Stage 1 of 2 - Loading: %1</source>
        <extracomment>%1 is the path of the file being read.</extracomment>
        <translation>Étape 1 sur 2 - Chargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>Counting audio files...</source>
        <translation>Comptage des fichiers audio...</translation>
    </message>
    <message>
        <source>Loading matching pictures...</source>
        <translation>Chargement des images correspondantes...</translation>
    </message>
    <message>
        <source>Search aborted.</source>
        <translation>Recherche interrompue.</translation>
    </message>
    <message>
        <source>Stopping processing threads, please wait...</source>
        <translation>Arrêt des tâches de traitement, veuillez patienter...</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message>
        <source>about 1 minute</source>
        <translation>environ 1 minute</translation>
    </message>
    <message numerus="yes">
        <source>about %n minutes</source>
        <translation>
            <numerusform>environ %n minute</numerusform>
            <numerusform>environ %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>about 1 hour</source>
        <translation>environ 1 heure</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>environ %n heure</numerusform>
            <numerusform>environ %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 audio files found. A first search decodes each of them once, which takes %2 with 1 processor; comparing them afterwards takes a small part of that. A repeat search decodes only the files that are new or changed, and takes the others from the fingerprint cache in moments.</source>
        <extracomment>%1 is the number of files, %2 a time such as &quot;about 12 minutes&quot;.</extracomment>
        <translation>%1 fichiers audio trouvés. Une première recherche décode chacun d&apos;eux une fois, ce qui prend %2 avec 1 processeur&#xa0;; les comparer ensuite ne prend qu&apos;une petite partie de ce temps. Une nouvelle recherche ne décode que les fichiers nouveaux ou modifiés et reprend les autres du cache des empreintes en quelques instants.</translation>
    </message>
    <message numerus="yes">
        <source>%1 audio files found. A first search decodes each of them once, which takes %2 with %n processors; comparing them afterwards takes a small part of that. A repeat search decodes only the files that are new or changed, and takes the others from the fingerprint cache in moments.</source>
        <translation>
            <numerusform>%1 fichiers audio trouvés. Une première recherche décode chacun d&apos;eux une fois, ce qui prend %2 avec %n processeur&#xa0;; les comparer ensuite ne prend qu&apos;une petite partie de ce temps. Une nouvelle recherche ne décode que les fichiers nouveaux ou modifiés et reprend les autres du cache des empreintes en quelques instants.</numerusform>
            <numerusform>%1 fichiers audio trouvés. Une première recherche décode chacun d&apos;eux une fois, ce qui prend %2 avec %n processeurs&#xa0;; les comparer ensuite ne prend qu&apos;une petite partie de ce temps. Une nouvelle recherche ne décode que les fichiers nouveaux ou modifiés et reprend les autres du cache des empreintes en quelques instants.</numerusform>
        </translation>
    </message>
    <message>
        <source>More than 5000 audio files detected.</source>
        <translation>Plus de 5&#xa0;000 fichiers audio détectés.</translation>
    </message>
    <message>
        <source>Go on with the search?</source>
        <translation>Poursuivre la recherche&#xa0;?</translation>
    </message>
    <message>
        <source>No folder to search was given.</source>
        <translation>Aucun dossier à analyser n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Processing audio files...</source>
        <translation>Traitement des fichiers audio...</translation>
    </message>
    <message>
        <source>The search failed: %1</source>
        <extracomment>%1 is the reason, in the words of the part that failed.</extracomment>
        <translation>La recherche a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>No audio files found.</source>
        <translation>Aucun fichier audio trouvé.</translation>
    </message>
    <message>
        <source>Creating audio file list...</source>
        <translation>Création de la liste des fichiers audio...</translation>
    </message>
    <message>
        <source>Search completed in %1.</source>
        <extracomment>%1 is how long the search took, such as 00:01:05.</extracomment>
        <translation>Recherche terminée en %1.</translation>
    </message>
    <message>
        <source>Stage 1 of 2 - Loading audio files...</source>
        <translation>Étape 1 sur 2 - Chargement des fichiers audio...</translation>
    </message>
    <message>
        <source>Stage 2 of 2 - Comparing audio files...</source>
        <translation>Étape 2 sur 2 - Comparaison des fichiers audio...</translation>
    </message>
    <message>
        <source>Creating matching groups...</source>
        <translation>Création des groupes de doublons...</translation>
    </message>
    <message>
        <source>1 file came from the cache.</source>
        <translation>1 fichier provient du cache.</translation>
    </message>
    <message numerus="yes">
        <source>%n files came from the cache.</source>
        <translation>
            <numerusform>%n fichier provient du cache.</numerusform>
            <numerusform>%n fichiers proviennent du cache.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <source>1 folder could not be read.</source>
        <translation>1 dossier n&apos;a pas pu être lu.</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read.</source>
        <translation>
            <numerusform>%n dossier n&apos;a pas pu être lu.</numerusform>
            <numerusform>%n dossiers n&apos;ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder could be listed but not entered.</source>
        <translation>1 dossier a pu être listé mais pas parcouru.</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could be listed but not entered.</source>
        <translation>
            <numerusform>%n dossier a pu être listé mais pas parcouru.</numerusform>
            <numerusform>%n dossiers ont pu être listés mais pas parcourus.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 audio file could not be read.</source>
        <translation>1 fichier audio n&apos;a pas pu être lu.</translation>
    </message>
    <message numerus="yes">
        <source>%n audio files could not be read.</source>
        <translation>
            <numerusform>%n fichier audio n&apos;a pas pu être lu.</numerusform>
            <numerusform>%n fichiers audio n&apos;ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 path was skipped as a hard link or repeated mount.</source>
        <translation>1 chemin a été ignoré (lien physique ou point de montage répété).</translation>
    </message>
    <message numerus="yes">
        <source>%n paths were skipped as hard links or repeated mounts.</source>
        <translation>
            <numerusform>%n chemin a été ignoré (lien physique ou point de montage répété).</numerusform>
            <numerusform>%n chemins ont été ignorés (liens physiques ou points de montage répétés).</numerusform>
        </translation>
    </message>
    <message>
        <source>1 symbolic link was not followed.</source>
        <translation>1 lien symbolique n&apos;a pas été suivi.</translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links were not followed.</source>
        <translation>
            <numerusform>%n lien symbolique n&apos;a pas été suivi.</numerusform>
            <numerusform>%n liens symboliques n&apos;ont pas été suivis.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotGuard</name>
    <message>
        <source>%1 failed:<byte value="xd"/>
%2</source>
        <extracomment>%1 names the part of the program that failed, %2 says why.</extracomment>
        <translation>%1 a échoué&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TagPages</name>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>%1 of 5 stars</source>
        <extracomment>%1 is a number of stars such as 3.5.</extracomment>
        <translation>%1 étoiles sur 5</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>No description</source>
        <translation>Sans description</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Artiste de l&apos;album</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositeur</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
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
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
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
        <translation>Chef d&apos;orchestre</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Parolier</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Produced ℗ %1</source>
        <translation>Production ℗ %1</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Encoded by</source>
        <translation>Encodé par</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>Paramètres du logiciel</translation>
    </message>
    <message>
        <source>Album sort order</source>
        <translation>Tri de l&apos;album</translation>
    </message>
    <message>
        <source>Original artist</source>
        <translation>Artiste original</translation>
    </message>
    <message>
        <source>Original title</source>
        <translation>Titre original</translation>
    </message>
    <message>
        <source>Original lyricist</source>
        <translation>Parolier original</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Nom de fichier original</translation>
    </message>
    <message>
        <source>Original release date</source>
        <translation>Date de sortie originale</translation>
    </message>
    <message>
        <source>Artist URL</source>
        <translation>URL de l&apos;artiste</translation>
    </message>
    <message>
        <source>Audio file URL</source>
        <translation>URL du fichier audio</translation>
    </message>
    <message>
        <source>Buy CD URL</source>
        <translation>URL d&apos;achat du CD</translation>
    </message>
    <message>
        <source>Publisher URL</source>
        <translation>URL de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Radio URL</source>
        <translation>URL de la radio</translation>
    </message>
    <message>
        <source>Copyright URL</source>
        <translation>URL du copyright</translation>
    </message>
    <message>
        <source>Official audio source URL</source>
        <translation>URL de la source audio officielle</translation>
    </message>
    <message>
        <source>Payment URL</source>
        <translation>URL de paiement</translation>
    </message>
    <message>
        <source>File owner URL</source>
        <translation>URL du propriétaire du fichier</translation>
    </message>
    <message>
        <source>Radio station name</source>
        <translation>Nom de la station de radio</translation>
    </message>
    <message>
        <source>Radio station owner</source>
        <translation>Propriétaire de la station de radio</translation>
    </message>
    <message>
        <source>Release type</source>
        <translation>Type de parution</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Date de sortie</translation>
    </message>
    <message>
        <source>Recording date</source>
        <translation>Date d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Numéro de catalogue</translation>
    </message>
    <message>
        <source>ISRC</source>
        <translation>ISRC</translation>
    </message>
    <message>
        <source>Album subtitle</source>
        <translation>Sous-titre de l&apos;album</translation>
    </message>
    <message>
        <source>Part of series</source>
        <translation>Partie d&apos;une série</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Popularité</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Préférence</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Artist sort order</source>
        <translation>Tri de l&apos;artiste</translation>
    </message>
    <message>
        <source>Title sort order</source>
        <translation>Tri du titre</translation>
    </message>
    <message>
        <source>Album artist sort order</source>
        <translation>Tri de l&apos;artiste de l&apos;album</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>... 1 more item</source>
        <translation>... 1 élément de plus</translation>
    </message>
    <message numerus="yes">
        <source>... %n more items</source>
        <translation>
            <numerusform>... %n élément de plus</numerusform>
            <numerusform>... %n éléments de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>BINARY %1</source>
        <extracomment>%1 is the size of the binary item, such as 1.50 KB.</extracomment>
        <translation>BINAIRE %1</translation>
    </message>
    <message>
        <source>No Flac tag vorbis comments found.</source>
        <translation>Aucun commentaire Vorbis trouvé dans le tag Flac.</translation>
    </message>
    <message>
        <source>No MP4 tags found.</source>
        <translation>Aucun tag MP4 trouvé.</translation>
    </message>
    <message>
        <source>No Ogg tag vorbis comments found.</source>
        <translation>Aucun commentaire Vorbis trouvé dans le tag Ogg.</translation>
    </message>
    <message>
        <source>No WMA tags found.</source>
        <translation>Aucun tag WMA trouvé.</translation>
    </message>
    <message>
        <source>ID3v1 Tag</source>
        <translation>Tag ID3v1</translation>
    </message>
    <message>
        <source>No ID3v1 tags found.</source>
        <translation>Aucun tag ID3v1 trouvé.</translation>
    </message>
    <message>
        <source>ID3v2 Tag</source>
        <translation>Tag ID3v2</translation>
    </message>
    <message>
        <source>No ID3v2 tags found.</source>
        <translation>Aucun tag ID3v2 trouvé.</translation>
    </message>
    <message>
        <source>APE Tag</source>
        <translation>Tag APE</translation>
    </message>
    <message>
        <source>No APE tags found.</source>
        <translation>Aucun tag APE trouvé.</translation>
    </message>
    <message>
        <source>Flac Tag Vorbis Comments</source>
        <translation>Commentaires Vorbis du tag Flac</translation>
    </message>
    <message>
        <source>MP4 Tag</source>
        <translation>Tag MP4</translation>
    </message>
    <message>
        <source>Ogg Tag</source>
        <translation>Tag Ogg</translation>
    </message>
    <message>
        <source>No Ogg tags found.</source>
        <translation>Aucun tag Ogg trouvé.</translation>
    </message>
    <message>
        <source>WMA Tag</source>
        <translation>Tag WMA</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>no folder for the trash is known (HOME is not set)</source>
        <translation>aucun dossier n&apos;est connu pour la corbeille (HOME n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>the trash cannot be made in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>la corbeille ne peut pas être créée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 and cannot be passed to the trash unchanged</source>
        <translation>son nom n&apos;est pas en UTF-8 valide et ne peut pas être transmis tel quel à la corbeille</translation>
    </message>
    <message>
        <source>the trash refused it</source>
        <translation>la corbeille l&apos;a refusé</translation>
    </message>
    <message>
        <source>it was moved to %1 instead of the trash</source>
        <translation>il a été déplacé vers %1 au lieu de la corbeille</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>1 Byte</source>
        <translation>1&#xa0;octet</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <translation>
            <numerusform>%n&#xa0;octet</numerusform>
            <numerusform>%n&#xa0;octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1&#xa0;Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1&#xa0;Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1&#xa0;To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1&#xa0;Po</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1&#xa0;Eo</translation>
    </message>
    <message>
        <source>%1 ZB</source>
        <translation>%1&#xa0;Zo</translation>
    </message>
    <message>
        <source>%1 YB</source>
        <translation>%1&#xa0;Yo</translation>
    </message>
    <message>
        <source>1 day %1</source>
        <extracomment>%1 is the rest of the time as hh:mm:ss.</extracomment>
        <translation>1&#xa0;jour %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days %1</source>
        <translation>
            <numerusform>%n&#xa0;jour %1</numerusform>
            <numerusform>%n&#xa0;jours %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonalyne::TAgreementStrip</name>
    <message>
        <source>Agreement with the kept copy</source>
        <translation>Concordance avec la copie conservée</translation>
    </message>
    <message>
        <source>Solid green: the copies sound the same. Hatched red: they differ. Dotted grey: the other copy has nothing there.</source>
        <translation>Vert plein&#xa0;: les copies sonnent pareil. Rouge hachuré&#xa0;: elles diffèrent. Gris pointillé&#xa0;: l&apos;autre copie n&apos;a rien à cet endroit.</translation>
    </message>
    <message>
        <source>Select a file to see where it agrees with the kept copy.</source>
        <translation>Sélectionnez un fichier pour voir où il concorde avec la copie conservée.</translation>
    </message>
    <message>
        <source>No acoustic fingerprint to compare with &quot;%1&quot;.</source>
        <extracomment>%1 is the name of the other file.</extracomment>
        <translation>Aucune empreinte acoustique à comparer avec «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Comparing with &quot;%1&quot;...</source>
        <translation>Comparaison avec «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>No alignment with &quot;%1&quot; found.</source>
        <translation>Aucun alignement trouvé avec «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Agrees with &quot;%1&quot; over %2 % of its playtime and covers %3 % of &quot;%1&quot;; offset %4 s.</source>
        <extracomment>%1 is the other file&apos;s name, %2 and %3 whole percent, %4 seconds.</extracomment>
        <translation>Concorde avec «&#xa0;%1&#xa0;» sur %2&#xa0;% de sa durée et couvre %3&#xa0;% de «&#xa0;%1&#xa0;»&#xa0;; décalage %4&#xa0;s.</translation>
    </message>
    <message>
        <source>Sounds the same over %1 % of the playtime, differs over %2 %, and has nothing to compare with over %3 %.</source>
        <extracomment>What a screen reader says of the strip; %1, %2 and %3 are whole percent of the file&apos;s playtime.</extracomment>
        <translation>Sonne pareil sur %1&#xa0;% de la durée, diffère sur %2&#xa0;% et n&apos;a rien à comparer sur %3&#xa0;%.</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumPairsModel</name>
    <message>
        <source>%1 kbps</source>
        <extracomment>A bit rate in kilobits per second.</extracomment>
        <translation>%1&#xa0;kbit/s</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>The values of folder A and of folder B side by side.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 in both</source>
        <extracomment>%1 tracks of the album pair&apos;s %2 are in both folders.</extracomment>
        <translation>%1 sur %2 dans les deux</translation>
    </message>
    <message>
        <source>; only in A: %1</source>
        <translation>&#xa0;; seulement dans A&#xa0;: %1</translation>
    </message>
    <message>
        <source>; only in B: %1</source>
        <translation>&#xa0;; seulement dans B&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 names some tracks; %n more are not named.</extracomment>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
Kept by the quality rules</source>
        <translation>%1
Conservé par les règles de qualité</translation>
    </message>
    <message>
        <source>%1
Mark the other folder marks its files that are also in folder A</source>
        <translation>%1
«&#xa0;Marquer l&apos;autre dossier&#xa0;» marque ses fichiers qui sont aussi dans le dossier A</translation>
    </message>
    <message>
        <source>Folder A</source>
        <translation>Dossier A</translation>
    </message>
    <message>
        <source>Folder B</source>
        <translation>Dossier B</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>Typical bit rate</source>
        <translation>Débit typique</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Space to free</source>
        <translation>Espace à libérer</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumSettings</name>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>for example flac, opus, mp3</source>
        <translation>par exemple flac, opus, mp3</translation>
    </message>
    <message>
        <source>Album match:</source>
        <translation>Correspondance d&apos;album&#xa0;:</translation>
    </message>
    <message>
        <source>Two folders hold the same album when this share of the smaller one&apos;s audio files have a duplicate in the other. Default is 80 %.</source>
        <translation>Deux dossiers contiennent le même album quand cette part des fichiers audio du plus petit a un doublon dans l&apos;autre. Par défaut&#xa0;: 80&#xa0;%.</translation>
    </message>
    <message>
        <source>Preferred formats:</source>
        <translation>Formats préférés&#xa0;:</translation>
    </message>
    <message>
        <source>The formats to keep first, best first, when copies or folders are marked; they decide before lossless over lossy. Empty: the quality rules alone decide.</source>
        <translation>Les formats à conserver en premier, le meilleur d&apos;abord, quand des copies ou des dossiers sont marqués&#xa0;; ils priment sur la règle «&#xa0;sans perte plutôt qu&apos;avec perte&#xa0;». Vide&#xa0;: seules les règles de qualité décident.</translation>
    </message>
    <message>
        <source>Duplicate albums:</source>
        <translation>Albums en double&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no format Sonalyne knows. Preferred formats are named like the file types, for example flac, opus or mp3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un format connu de Sonalyne. Les formats préférés se nomment comme les types de fichiers, par exemple flac, opus ou mp3.</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumTracksModel</name>
    <message>
        <source>%1
Only in folder A: never marked by Mark the other folder</source>
        <translation>%1
Seulement dans le dossier A&#xa0;: jamais marqué par «&#xa0;Marquer l&apos;autre dossier&#xa0;»</translation>
    </message>
    <message>
        <source>%1
Only in folder B: never marked by Mark the other folder</source>
        <translation>%1
Seulement dans le dossier B&#xa0;: jamais marqué par «&#xa0;Marquer l&apos;autre dossier&#xa0;»</translation>
    </message>
    <message>
        <source>In folder A</source>
        <translation>Dossier A</translation>
    </message>
    <message>
        <source>In folder B</source>
        <translation>Dossier B</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>only in folder A</source>
        <translation>seulement dans le dossier A</translation>
    </message>
    <message>
        <source>only in folder B</source>
        <translation>seulement dans le dossier B</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>protégé</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marqué</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>non marqué</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumsView</name>
    <message>
        <source>Mark the other folder</source>
        <translation>Marquer l&apos;autre dossier</translation>
    </message>
    <message>
        <source>Checkmark the files of folder B that are also in folder A; tracks only folder B holds stay</source>
        <translation>Coche les fichiers du dossier B qui sont aussi dans le dossier A&#xa0;; les pistes présentes seulement dans le dossier B restent</translation>
    </message>
    <message>
        <source>Mark the other folder in every album pair</source>
        <translation>Marquer l&apos;autre dossier dans chaque paire d&apos;albums</translation>
    </message>
    <message>
        <source>No album pairs: no two folders hold the same music.</source>
        <translation>Aucune paire d&apos;albums&#xa0;: aucun dossier ne contient la même musique qu&apos;un autre.</translation>
    </message>
    <message>
        <source>Folders that hold the same music, the largest space to free first. Folder A is the one the quality rules keep.</source>
        <translation>Dossiers qui contiennent la même musique, le plus d&apos;espace à libérer en premier. Le dossier A est celui que les règles de qualité conservent.</translation>
    </message>
    <message>
        <source>Album pairs</source>
        <translation>Paires d&apos;albums</translation>
    </message>
    <message>
        <source>Tracks of the selected album pair</source>
        <translation>Pistes de la paire d&apos;albums sélectionnée</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormAbout</name>
    <message>
        <source>Sonalyne duplicate audio file finder</source>
        <translation>Sonalyne, recherche de fichiers audio en double</translation>
    </message>
    <message>
        <source>(not there yet)</source>
        <translation>(n&apos;existe pas encore)</translation>
    </message>
    <message>
        <source>Libraries in use:</source>
        <translation>Bibliothèques utilisées&#xa0;:</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (compilé avec %2)</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cache: %1</source>
        <translation>Cache&#xa0;: %1</translation>
    </message>
    <message>
        <source>Logs: none are kept. In debug mode the file being decoded is named in %1</source>
        <translation>Journaux&#xa0;: aucun n&apos;est conservé. En mode débogage, le fichier en cours de décodage est noté dans %1</translation>
    </message>
    <message>
        <source>About Sonalyne</source>
        <translation>À propos de Sonalyne</translation>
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
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Last time debug mode was used and the application crashed when processing the following file:</source>
        <translation>La dernière fois, le mode débogage était activé et l&apos;application a planté pendant le traitement du fichier suivant&#xa0;:</translation>
    </message>
    <message>
        <source>Please remove this file from the folder structure where searching for duplicate audio files and run the scan again!</source>
        <translation>Veuillez retirer ce fichier de l&apos;arborescence où vous cherchez des fichiers audio en double, puis relancez l&apos;analyse&#xa0;!</translation>
    </message>
    <message>
        <source>Open this audio file with the system default application</source>
        <translation>Ouvrir ce fichier audio avec l&apos;application par défaut du système</translation>
    </message>
    <message>
        <source>Show the folder where this audio file is located</source>
        <translation>Afficher le dossier qui contient ce fichier audio</translation>
    </message>
    <message>
        <source>Delete this audio file...</source>
        <translation>Supprimer ce fichier audio...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information&#xa0;:</translation>
    </message>
    <message>
        <source>Are you sure you want to move the following file to the trash?</source>
        <translation>Voulez-vous vraiment mettre le fichier suivant à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash:</source>
        <translation>Le fichier n&apos;a pas pu être mis à la corbeille&#xa0;:</translation>
    </message>
    <message>
        <source>The debug file could not be deleted:</source>
        <translation>Le fichier de débogage n&apos;a pas pu être supprimé&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormDialogLotOfFiles</name>
    <message>
        <source>Hint</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormFailedFiles</name>
    <message>
        <source>its sound could not be read in full. What was read of it was compared, and so were its content and its tags.</source>
        <translation>son audio n&apos;a pas pu être lu en entier. Ce qui en a été lu a été comparé, de même que son contenu et ses tags.</translation>
    </message>
    <message>
        <source>their sound could not be read in full. What was read of them was compared, and so were their contents and their tags.</source>
        <translation>leur audio n&apos;a pas pu être lu en entier. Ce qui en a été lu a été comparé, de même que leur contenu et leurs tags.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says how many files could not be compared, %2 why.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selected files with their reasons (all when none is selected)</source>
        <translation>Copier les fichiers sélectionnés avec leurs motifs (tous si aucun n&apos;est sélectionné)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copied 1 file with its reason to the clipboard.</source>
        <translation>1 fichier copié avec son motif dans le presse-papiers.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n files with their reasons to the clipboard.</source>
        <translation>
            <numerusform>%n fichier copié avec son motif dans le presse-papiers.</numerusform>
            <numerusform>%n fichiers copiés avec leurs motifs dans le presse-papiers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormMain</name>
    <message>
        <source>Only folders can be searched:</source>
        <translation>Seuls des dossiers peuvent être analysés&#xa0;:</translation>
    </message>
    <message>
        <source>The folder to search does not exist:</source>
        <translation>Le dossier à analyser n&apos;existe pas&#xa0;:</translation>
    </message>
    <message>
        <source>Status information:</source>
        <translation>Informations d&apos;état&#xa0;:</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Scan computer for duplicate audio files.</source>
        <translation>Rechercher les fichiers audio en double sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The tool-bar button that stops a search.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Arrêter l&apos;analyse</translation>
    </message>
    <message>
        <source>Mark copies</source>
        <translation>Marquer les copies</translation>
    </message>
    <message>
        <source>Checkmark all but the best copy in each group</source>
        <translation>Cocher tout sauf la meilleure copie de chaque groupe</translation>
    </message>
    <message>
        <source>Delete checkmarked audio files...</source>
        <translation>Supprimer les fichiers cochés...</translation>
    </message>
    <message>
        <source>Delete selected checkmarked audio files from the computer...</source>
        <translation>Supprimer de l&apos;ordinateur les fichiers audio cochés sélectionnés...</translation>
    </message>
    <message>
        <source>Open selected audio file&apos;s folder</source>
        <translation>Ouvrir le dossier du fichier</translation>
    </message>
    <message>
        <source>Open selected audio file&apos;s folder...</source>
        <translation>Ouvrir le dossier du fichier audio sélectionné...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Settings options...</source>
        <translation>Modifier les paramètres...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Work left:</source>
        <translation>Travail restant&#xa0;:</translation>
    </message>
    <message>
        <source>Estimated remaining time:</source>
        <translation>Temps restant estimé&#xa0;:</translation>
    </message>
    <message>
        <source>Audio files found:</source>
        <translation>Fichiers audio trouvés&#xa0;:</translation>
    </message>
    <message>
        <source>Similar audio files found:</source>
        <translation>Fichiers audio similaires trouvés&#xa0;:</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progression de la recherche</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Groups of duplicate audio files. Space checkmarks the selected files, Delete moves them to the trash, the menu key opens a file&apos;s menu, Ctrl+Down and Ctrl+Up move between groups.</source>
        <translation>Groupes de fichiers audio en double. Espace coche les fichiers sélectionnés, Suppr les met à la corbeille, la touche Menu ouvre le menu d&apos;un fichier, Ctrl+Bas et Ctrl+Haut passent d&apos;un groupe à l&apos;autre.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Tag pages</source>
        <translation>Pages de tags</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Playtime:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Audio File Information:</source>
        <translation>Détails du fichier audio&#xa0;:</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save Results As XML File...</source>
        <translation>&amp;Enregistrer les résultats en XML...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Privacy Policy...</source>
        <translation>Politique de &amp;confidentialité...</translation>
    </message>
    <message>
        <source>&amp;About Sonalyne...</source>
        <translation>À &amp;propos de Sonalyne...</translation>
    </message>
    <message>
        <source>&amp;Forget remembered non-duplicates (%1)...</source>
        <translation>&amp;Oublier les non-doublons mémorisés (%1)...</translation>
    </message>
    <message>
        <source>No audio device: playback is silent</source>
        <translation>Aucun périphérique audio&#xa0;: la lecture est muette</translation>
    </message>
    <message>
        <source>The audio device failed: playback is silent</source>
        <translation>Le périphérique audio a cessé de fonctionner&#xa0;: la lecture est muette</translation>
    </message>
    <message>
        <source>Error initializing audio!<byte value="xd"/>
(%1)</source>
        <extracomment>%1 is the audio system&apos;s reason.</extracomment>
        <translation>Erreur lors de l&apos;initialisation de l&apos;audio&#xa0;!<byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>(Error code: %1)</source>
        <translation>(Code d&apos;erreur&#xa0;: %1)</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>The privacy statement could not be found.</source>
        <translation>La déclaration de confidentialité est introuvable.</translation>
    </message>
    <message>
        <source>The privacy statement could not be opened:</source>
        <translation>La déclaration de confidentialité n&apos;a pas pu être ouverte&#xa0;:</translation>
    </message>
    <message>
        <source>There is nothing to save: the list of duplicates is empty.</source>
        <translation>Il n&apos;y a rien à enregistrer&#xa0;: la liste des doublons est vide.</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Show the files and why they could not be read</source>
        <translation>Afficher les fichiers et pourquoi ils n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>Move 1 checkmarked file (%1) to the trash?</source>
        <extracomment>%1 is the size of the files together.</extracomment>
        <translation>Mettre 1 fichier coché (%1) à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n checkmarked files (%1) to the trash?</source>
        <translation>
            <numerusform>Mettre %n fichier coché (%1) à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %n fichiers cochés (%1) à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move 1 selected file (%1) to the trash?</source>
        <translation>Mettre 1 fichier sélectionné (%1) à la corbeille&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n selected files (%1) to the trash?</source>
        <translation>
            <numerusform>Mettre %n fichier sélectionné (%1) à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre %n fichiers sélectionnés (%1) à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 group would keep no copy</source>
        <translation>1 groupe ne garderait aucune copie</translation>
    </message>
    <message numerus="yes">
        <source>%n groups would keep no copy</source>
        <translation>
            <numerusform>%n groupe ne garderait aucune copie</numerusform>
            <numerusform>%n groupes ne garderaient aucune copie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>The end of a list of groups too long to name them all.</extracomment>
        <translation>
            <numerusform>%n autre</numerusform>
            <numerusform>%n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;Match 4 and Match 9&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 says how many groups, %2 names them.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>1 of these files has other names (hard links): its data stays on the disk while another name exists.</source>
        <translation>1 de ces fichiers a d&apos;autres noms (liens physiques)&#xa0;: ses données restent sur le disque tant qu&apos;un autre nom existe.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these files have other names (hard links): their data stays on the disk while another name exists.</source>
        <translation>
            <numerusform>%n de ces fichiers a d&apos;autres noms (liens physiques)&#xa0;: ses données restent sur le disque tant qu&apos;un autre nom existe.</numerusform>
            <numerusform>%n de ces fichiers ont d&apos;autres noms (liens physiques)&#xa0;: leurs données restent sur le disque tant qu&apos;un autre nom existe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved 1 file (%1) to the trash.</source>
        <translation>1 fichier (%1) mis à la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n files (%1) to the trash.</source>
        <translation>
            <numerusform>%n fichier (%1) mis à la corbeille.</numerusform>
            <numerusform>%n fichiers (%1) mis à la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>The space is freed when the trash is emptied.</source>
        <translation>L&apos;espace sera libéré quand la corbeille sera vidée.</translation>
    </message>
    <message>
        <source>The space is freed.</source>
        <translation>L&apos;espace est libéré.</translation>
    </message>
    <message>
        <source>The space of the files copied to a trash on another drive is freed; the rest when the trash is emptied.</source>
        <translation>L&apos;espace des fichiers copiés dans une corbeille sur un autre disque est libéré&#xa0;; le reste le sera quand la corbeille sera vidée.</translation>
    </message>
    <message>
        <source>1 of them has other names, so its data stays on the disk.</source>
        <translation>1 d&apos;entre eux a d&apos;autres noms, ses données restent donc sur le disque.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them have other names, so their data stays on the disk.</source>
        <translation>
            <numerusform>%n d&apos;entre eux a d&apos;autres noms, ses données restent donc sur le disque.</numerusform>
            <numerusform>%n d&apos;entre eux ont d&apos;autres noms, leurs données restent donc sur le disque.</numerusform>
        </translation>
    </message>
    <message>
        <source>These files could not be moved to the trash and stay where they are:</source>
        <translation>Ces fichiers n&apos;ont pas pu être mis à la corbeille et restent où ils sont&#xa0;:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <extracomment>The end of a list of files too long to name them all; %1 is how many more.</extracomment>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>Please checkmark the files you want to delete first!</source>
        <translation>Veuillez d&apos;abord cocher les fichiers à supprimer&#xa0;!</translation>
    </message>
    <message>
        <source>1 checkmarked file is in a protected folder and stays where it is.</source>
        <translation>1 fichier coché se trouve dans un dossier protégé et reste où il est.</translation>
    </message>
    <message numerus="yes">
        <source>%n checkmarked files are in protected folders and stay where they are.</source>
        <translation>
            <numerusform>%n fichier coché se trouve dans un dossier protégé et reste où il est.</numerusform>
            <numerusform>%n fichiers cochés se trouvent dans des dossiers protégés et restent où ils sont.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 selected file is in a protected folder and stays where it is.</source>
        <translation>1 fichier sélectionné se trouve dans un dossier protégé et reste où il est.</translation>
    </message>
    <message numerus="yes">
        <source>%n selected files are in protected folders and stay where they are.</source>
        <translation>
            <numerusform>%n fichier sélectionné se trouve dans un dossier protégé et reste où il est.</numerusform>
            <numerusform>%n fichiers sélectionnés se trouvent dans des dossiers protégés et restent où ils sont.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please select the audio file whose folder you want to open first!</source>
        <translation>Veuillez d&apos;abord sélectionner le fichier audio dont vous voulez ouvrir le dossier&#xa0;!</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A command of a file&apos;s menu.
----------
Plays the selected file.</extracomment>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Open with default application</source>
        <translation>Ouvrir avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Ouvrir le dossier contenant</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Not a duplicate of the other files</source>
        <translation>Pas un doublon des autres fichiers</translation>
    </message>
    <message>
        <source>The file could not be opened:</source>
        <translation>Le fichier n&apos;a pas pu être ouvert&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in a protected folder and is not moved to the trash.</source>
        <translation>«&#xa0;%1&#xa0;» se trouve dans un dossier protégé et n&apos;est pas mis à la corbeille.</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; (%2) to the trash?</source>
        <extracomment>%1 is the file&apos;s name, %2 its size.</extracomment>
        <translation>Mettre «&#xa0;%1&#xa0;» (%2) à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>It has other names (hard links): its data stays on the disk while another name exists.</source>
        <translation>Il a d&apos;autres noms (liens physiques)&#xa0;: ses données restent sur le disque tant qu&apos;un autre nom existe.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists in this folder. Nothing was renamed.</source>
        <translation>Un fichier nommé «&#xa0;%1&#xa0;» existe déjà dans ce dossier. Rien n&apos;a été renommé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être renommé&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 MB, so it was ignored: the default settings are used and nothing is saved to it. Move it away or make it smaller to keep settings again.</source>
        <extracomment>%1 is the settings file, %2 the largest size a settings file may have.</extracomment>
        <translation>Le fichier de paramètres %1 dépasse %2&#xa0;Mo, il a donc été ignoré&#xa0;: les paramètres par défaut sont utilisés et rien n&apos;y est enregistré. Déplacez-le ou réduisez-le pour pouvoir de nouveau enregistrer les paramètres.</translation>
    </message>
    <message>
        <source>Press Start to search %1</source>
        <translation>Appuyez sur Démarrer pour analyser %1</translation>
    </message>
    <message>
        <source>There is no documents folder to search (XDG_DOCUMENTS_DIR or ~/Documents).</source>
        <translation>Il n&apos;y a pas de dossier Documents à analyser (XDG_DOCUMENTS_DIR ou ~/Documents).</translation>
    </message>
    <message>
        <source>Please select the folder to search.</source>
        <translation>Veuillez sélectionner le dossier à analyser.</translation>
    </message>
    <message>
        <source>There is no music folder to search (XDG_MUSIC_DIR or ~/Music).</source>
        <translation>Il n&apos;y a pas de dossier Musique à analyser (XDG_MUSIC_DIR ou ~/Music).</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marquage</translation>
    </message>
    <message>
        <source>Mark all but the &amp;best copy in each group</source>
        <translation>Marquer tout sauf la &amp;meilleure copie de chaque groupe</translation>
    </message>
    <message>
        <source>&amp;Unmark all</source>
        <translation>&amp;Tout démarquer</translation>
    </message>
    <message>
        <source>&amp;Invert marks in selected group</source>
        <translation>&amp;Inverser les marques du groupe sélectionné</translation>
    </message>
    <message>
        <source>Mark files in &amp;folder...</source>
        <translation>Marquer les fichiers d&apos;un &amp;dossier...</translation>
    </message>
    <message>
        <source>Please select a file of the group first!</source>
        <translation>Veuillez d&apos;abord sélectionner un fichier du groupe&#xa0;!</translation>
    </message>
    <message>
        <source>No files marked</source>
        <translation>Aucun fichier marqué</translation>
    </message>
    <message>
        <source>1 file marked (%1)</source>
        <extracomment>%1 is the size of the marked file.</extracomment>
        <translation>1 fichier marqué (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n files marked (%1)</source>
        <extracomment>%1 is the size of the marked files together.</extracomment>
        <translation>
            <numerusform>%n fichier marqué (%1)</numerusform>
            <numerusform>%n fichiers marqués (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The non-duplicates could not be saved:</source>
        <translation>Les non-doublons n&apos;ont pas pu être enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>No non-duplicates are remembered.</source>
        <translation>Aucun non-doublon n&apos;est mémorisé.</translation>
    </message>
    <message>
        <source>Forget the %1 remembered pairs of files that are not duplicates? Later searches group them again when they match.</source>
        <translation>Oublier les %1 paires de fichiers mémorisées comme n&apos;étant pas des doublons&#xa0;? Les recherches suivantes les regrouperont de nouveau si elles correspondent.</translation>
    </message>
    <message>
        <source>Matched by its tags only: its sound was not compared with the other files of the group.</source>
        <translation>Rapproché par ses tags seulement&#xa0;: son audio n&apos;a pas été comparé aux autres fichiers du groupe.</translation>
    </message>
    <message>
        <source>No other copy in the group to compare with.</source>
        <translation>Aucune autre copie du groupe avec laquelle comparer.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>playback</comment>
        <extracomment>Stops playing the file (not the search).</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Playback time</source>
        <translation>Temps de lecture</translation>
    </message>
    <message>
        <source>Click it, or press Space, to switch between the time played and the time left.</source>
        <translation>Cliquez dessus, ou appuyez sur Espace, pour basculer entre le temps écoulé et le temps restant.</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>Where in the file playback is; move it to jump.</source>
        <translation>L&apos;endroit du fichier où en est la lecture&#xa0;; déplacez-le pour y sauter.</translation>
    </message>
    <message>
        <source>Please select the audio file you want to play first!</source>
        <translation>Veuillez d&apos;abord sélectionner le fichier audio à lire&#xa0;!</translation>
    </message>
    <message>
        <source>This file has 1 other name (a hard link).</source>
        <translation>Ce fichier a 1 autre nom (un lien physique).</translation>
    </message>
    <message numerus="yes">
        <source>This file has %n other names (hard links).</source>
        <translation>
            <numerusform>Ce fichier a %n autre nom (un lien physique).</numerusform>
            <numerusform>Ce fichier a %n autres noms (liens physiques).</numerusform>
        </translation>
    </message>
    <message>
        <source>Its data stays on the disk while another name exists, so moving this one to the trash frees no space.</source>
        <translation>Ses données restent sur le disque tant qu&apos;un autre nom existe&#xa0;: mettre celui-ci à la corbeille ne libère donc aucun espace.</translation>
    </message>
    <message>
        <source>Also named:</source>
        <translation>Autres noms&#xa0;:</translation>
    </message>
    <message>
        <source>The file is no longer there.</source>
        <translation>Le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Expand all groups</source>
        <translation>&amp;Déplier tous les groupes</translation>
    </message>
    <message>
        <source>&amp;Collapse all groups</source>
        <translation>&amp;Replier tous les groupes</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>Groupe &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>Groupe &amp;précédent</translation>
    </message>
    <message>
        <source>Only groups that need &amp;review</source>
        <translation>Seulement les groupes à &amp;vérifier</translation>
    </message>
    <message>
        <source>Groups with a file matched by tags alone or not read in full, a low similarity, or every file checkmarked</source>
        <translation>Groupes avec un fichier rapproché par ses tags seulement ou pas lu en entier, une faible similarité, ou tous les fichiers cochés</translation>
    </message>
    <message>
        <source>Clear the current results and search again?</source>
        <translation>Effacer les résultats actuels et relancer la recherche&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to abort processing?</source>
        <translation>Voulez-vous vraiment interrompre le traitement&#xa0;?</translation>
    </message>
    <message>
        <source>No cover picture</source>
        <translation>Aucune pochette</translation>
    </message>
    <message>
        <source>A cover picture that cannot be shown</source>
        <translation>Une pochette qui ne peut pas être affichée</translation>
    </message>
    <message>
        <source>A cover picture</source>
        <translation>Une pochette</translation>
    </message>
    <message>
        <source>Its sound was not read in full (%1), so it is never marked for you.</source>
        <extracomment>%1 is why, such as &quot;decoded only to 00:05&quot;.</extracomment>
        <translation>Son audio n&apos;a pas été lu en entier (%1), il n&apos;est donc jamais marqué pour vous.</translation>
    </message>
    <message>
        <source>Matched by its tags only: its sound was not compared with the other files, so it is never marked for you.</source>
        <translation>Rapproché par ses tags seulement&#xa0;: son audio n&apos;a pas été comparé aux autres fichiers, il n&apos;est donc jamais marqué pour vous.</translation>
    </message>
    <message>
        <source>nothing can be freed</source>
        <translation>rien ne peut être libéré</translation>
    </message>
    <message>
        <source>1 file, %1 can be freed</source>
        <extracomment>%1 is a size, such as 8.12 MB.</extracomment>
        <translation>1 fichier, %1 à libérer</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 can be freed</source>
        <translation>
            <numerusform>%n fichier, %1 à libérer</numerusform>
            <numerusform>%n fichiers, %1 à libérer</numerusform>
        </translation>
    </message>
    <message>
        <source>This group needs a look before a clean-up.</source>
        <translation>Ce groupe est à vérifier avant un nettoyage.</translation>
    </message>
    <message>
        <source>In a protected folder: never marked or moved to the trash.</source>
        <translation>Dans un dossier protégé&#xa0;: jamais marqué ni mis à la corbeille.</translation>
    </message>
    <message>
        <source>Match %1</source>
        <extracomment>A group of duplicates in the list; %1 is its number.</extracomment>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>%1, needs a look</source>
        <extracomment>What a screen reader says of a group that needs a look; %1 is the group&apos;s caption.</extracomment>
        <translation>%1, à vérifier</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>protégé</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marqué</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>non marqué</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a screen reader says of a file&apos;s row: %1 the file name, %2 why it is in its group, %3 whether it is marked.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>needs a look</source>
        <translation>à vérifier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>The file&apos;s folder below the folder searched; the checkbox marks the file for the trash</source>
        <translation>Le dossier du fichier sous le dossier analysé&#xa0;; la case à cocher marque le fichier pour la corbeille</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The file&apos;s name</source>
        <translation>Le nom du fichier</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>The file&apos;s size on the disk</source>
        <translation>La taille du fichier sur le disque</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>How long the audio plays</source>
        <translation>La durée de lecture de l&apos;audio</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>The artist from the file&apos;s tags</source>
        <translation>L&apos;artiste d&apos;après les tags du fichier</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>The title from the file&apos;s tags</source>
        <translation>Le titre d&apos;après les tags du fichier</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>The album from the file&apos;s tags</source>
        <translation>L&apos;album d&apos;après les tags du fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>The audio format</source>
        <translation>Le format audio</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>The bit rate in kilobits per second</source>
        <translation>Le débit en kilobits par seconde</translation>
    </message>
    <message>
        <source>Match reason</source>
        <translation>Critère</translation>
    </message>
    <message>
        <source>Why the file is in its group</source>
        <translation>Pourquoi le fichier est dans son groupe</translation>
    </message>
    <message>
        <source>Status of the search</source>
        <translation>État de la recherche</translation>
    </message>
    <message>
        <source>Files marked</source>
        <translation>Fichiers marqués</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormRename</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>The current name is not valid UTF-8: %1 stands for bytes that cannot be shown. Leaving the name as it is renames nothing.</source>
        <extracomment>%1 is the sign that stands for bytes that cannot be shown.</extracomment>
        <translation>Le nom actuel n&apos;est pas en UTF-8 valide&#xa0;: %1 remplace les octets qui ne peuvent pas être affichés. Laisser le nom tel quel ne renomme rien.</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormSelectLocation</name>
    <message>
        <source>Location to search</source>
        <translation>Emplacement à analyser</translation>
    </message>
    <message>
        <source>Please select a location to search:</source>
        <translation>Veuillez choisir un emplacement à analyser&#xa0;:</translation>
    </message>
    <message>
        <source>My Music</source>
        <extracomment>The user&apos;s music folder (XDG_MUSIC_DIR).</extracomment>
        <translation>Ma musique</translation>
    </message>
    <message>
        <source>My Documents</source>
        <extracomment>The user&apos;s documents folder (XDG_DOCUMENTS_DIR).</extracomment>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Whole computer</source>
        <translation>Tout l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Specified folder and its subfolders:</source>
        <translation>Dossier indiqué et ses sous-dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Folder to search</source>
        <translation>Dossier à analyser</translation>
    </message>
    <message>
        <source>Choose the folder to search</source>
        <translation>Choisir le dossier à analyser</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <source>If the audio load process stage crashes activate debug mode and run the scan again. After the crash, the next time the application is started, it will report the audio file that caused the crash. In debug mode only a single loading thread is used so it&apos;s much slower, only use this option when needed.</source>
        <translation>Si l&apos;étape de chargement audio plante, activez le mode débogage et relancez l&apos;analyse. Après le plantage, au prochain démarrage, l&apos;application indiquera le fichier audio qui l&apos;a causé. En mode débogage, un seul fil de chargement est utilisé, c&apos;est donc beaucoup plus lent&#xa0;; n&apos;utilisez cette option qu&apos;en cas de besoin.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the search.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 échantillons</translation>
    </message>
    <message>
        <source>Larger values increase processing time.</source>
        <translation>Des valeurs plus grandes allongent le traitement.</translation>
    </message>
    <message>
        <source>FFT size:</source>
        <translation>Taille de la FFT&#xa0;:</translation>
    </message>
    <message>
        <source>Allowed frequency variation:</source>
        <translation>Écart de fréquence autorisé&#xa0;:</translation>
    </message>
    <message>
        <source>Larger value increases processing time but results more relaxed compare results. Default is 12 Hz.</source>
        <translation>Une valeur plus grande allonge le traitement mais rend la comparaison plus tolérante. Par défaut&#xa0;: 12&#xa0;Hz.</translation>
    </message>
    <message>
        <source>Allowed frame variation:</source>
        <translation>Écart de trames autorisé&#xa0;:</translation>
    </message>
    <message>
        <source>Larger value increases processing time but results more relaxed compare results. Default is 0 frames.</source>
        <translation>Une valeur plus grande allonge le traitement mais rend la comparaison plus tolérante. Par défaut&#xa0;: 0&#xa0;trame.</translation>
    </message>
    <message>
        <source>Difference tolerance:</source>
        <translation>Tolérance de différence&#xa0;:</translation>
    </message>
    <message>
        <source>Larger value increases processing time but results more relaxed compare results. Default is 33 %.</source>
        <translation>Une valeur plus grande allonge le traitement mais rend la comparaison plus tolérante. Par défaut&#xa0;: 33&#xa0;%.</translation>
    </message>
    <message>
        <source>Only compare when playtime difference is smaller than:</source>
        <translation>Comparer seulement si l&apos;écart de durée est inférieur à&#xa0;:</translation>
    </message>
    <message>
        <source>Largest playtime difference in seconds</source>
        <translation>Plus grand écart de durée, en secondes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>If you want to find songs in album files uncheck this option. Processing time will increase dramatically.</source>
        <translation>Pour trouver des morceaux dans des fichiers d&apos;album complets, décochez cette option. Le temps de traitement augmentera considérablement.</translation>
    </message>
    <message>
        <source>Minimum playtime to compare:</source>
        <translation>Durée minimale à comparer&#xa0;:</translation>
    </message>
    <message>
        <source>Trim beginning and end silence (helps only when searching lossless, eg. WAV or Flac, audio files)</source>
        <translation>Supprimer les silences de début et de fin (utile seulement pour les fichiers audio sans perte, p.&#xa0;ex. WAV ou Flac)</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Click to reset all compare parameters to their default values.</source>
        <translation>Cliquez pour remettre tous les paramètres de comparaison à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>Also match recordings that sound the same when aligned (robust to encoders and trimmed silence)</source>
        <translation>Trouver aussi les enregistrements qui sonnent pareil une fois alignés (résiste aux encodeurs et aux silences coupés)</translation>
    </message>
    <message>
        <source>Minimum similarity:</source>
        <translation>Similarité minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>File types to include in search</source>
        <translation>Types de fichiers à inclure dans la recherche</translation>
    </message>
    <message>
        <source>Space checks or unchecks the selected file type.</source>
        <translation>Espace coche ou décoche le type de fichier sélectionné.</translation>
    </message>
    <message>
        <source>Follow symbolic links</source>
        <translation>Suivre les liens symboliques</translation>
    </message>
    <message>
        <source>Keep fingerprints between searches</source>
        <translation>Garder les empreintes entre les recherches</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages des paramètres</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparaison</translation>
    </message>
    <message>
        <source>Compare options:</source>
        <translation>Options de comparaison&#xa0;:</translation>
    </message>
    <message>
        <source>Acoustic match:</source>
        <translation>Correspondance acoustique&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Fichiers</translation>
    </message>
    <message>
        <source>File types to include in search:</source>
        <translation>Types de fichiers à inclure dans la recherche&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;lean-up</source>
        <translation>&amp;Nettoyage</translation>
    </message>
    <message>
        <source>Cac&amp;he and updates</source>
        <translation>Cac&amp;he et mises à jour</translation>
    </message>
    <message>
        <source>Fingerprint cache:</source>
        <translation>Cache des empreintes&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Version file address:</source>
        <translation>Adresse du fichier de version&#xa0;:</translation>
    </message>
    <message>
        <source>Download page address:</source>
        <translation>Adresse de la page de téléchargement&#xa0;:</translation>
    </message>
    <message>
        <source>At each start the version file (plain text such as 0.2.0.0) is fetched; when it names a newer version, you are asked whether to open the download page. Leave either address empty to switch the check off. Only http and https addresses are used.</source>
        <translation>À chaque démarrage, le fichier de version (du texte brut comme 0.2.0.0) est récupéré&#xa0;; s&apos;il indique une version plus récente, il vous est proposé d&apos;ouvrir la page de téléchargement. Laissez l&apos;une des adresses vide pour désactiver la vérification. Seules les adresses http et https sont utilisées.</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Recherche de mises à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Protected folders</source>
        <translation>Dossiers protégés</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Protected folders: files here are never marked or moved to the trash.</source>
        <translation>Dossiers protégés&#xa0;: les fichiers qui s&apos;y trouvent ne sont jamais marqués ni mis à la corbeille.</translation>
    </message>
    <message>
        <source>Protected folders:</source>
        <translation>Dossiers protégés&#xa0;:</translation>
    </message>
    <message>
        <source>Clearing frees %1.</source>
        <translation>Le vider libère %1.</translation>
    </message>
    <message>
        <source>The cache is empty.</source>
        <translation>Le cache est vide.</translation>
    </message>
    <message>
        <source>Clear the fingerprint cache now? It frees %1, and the next search decodes every file again.</source>
        <translation>Vider le cache des empreintes maintenant&#xa0;? Cela libère %1, et la prochaine recherche décodera de nouveau chaque fichier.</translation>
    </message>
    <message>
        <source>The cache could not be cleared:</source>
        <translation>Le cache n&apos;a pas pu être vidé&#xa0;:</translation>
    </message>
    <message>
        <source>The fingerprint cache was cleared; %1 freed.</source>
        <translation>Le cache des empreintes a été vidé&#xa0;; %1 libérés.</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1&#xa0;Hz</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n&#xa0;trame</numerusform>
            <numerusform>%n&#xa0;trames</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Links to files and folders are followed; a file reached by several paths is listed once.</source>
        <translation>Les liens vers des fichiers et des dossiers sont suivis&#xa0;; un fichier atteint par plusieurs chemins n&apos;est listé qu&apos;une fois.</translation>
    </message>
    <message>
        <source>Links to files and folders are not followed; the search says how many it passed over.</source>
        <translation>Les liens vers des fichiers et des dossiers ne sont pas suivis&#xa0;; la recherche indique combien elle en a ignoré.</translation>
    </message>
    <message>
        <source>A file unchanged since the last search is not decoded again. The fingerprints, tags and details of each file are kept in your cache folder.</source>
        <translation>Un fichier inchangé depuis la dernière recherche n&apos;est pas décodé de nouveau. Les empreintes, les tags et les détails de chaque fichier sont conservés dans votre dossier de cache.</translation>
    </message>
    <message>
        <source>Every file is decoded at every search; nothing is kept for the next one.</source>
        <translation>Chaque fichier est décodé à chaque recherche&#xa0;; rien n&apos;est conservé pour la suivante.</translation>
    </message>
    <message>
        <source>Fast compare: only pairs that sound alike (for large libraries; may miss a copy near the limit)</source>
        <translation>Comparaison rapide&#xa0;: seulement les paires qui se ressemblent (grandes collections&#xa0;; peut manquer une copie proche de la limite)</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormTrashProgress</name>
    <message>
        <source>Moving files to the trash</source>
        <translation>Mise à la corbeille des fichiers</translation>
    </message>
    <message numerus="yes">
        <source>Moving %n files to the trash...</source>
        <translation>
            <numerusform>Mise à la corbeille de %n fichier...</numerusform>
            <numerusform>Mise à la corbeille de %n fichiers...</numerusform>
        </translation>
    </message>
    <message>
        <source>Files moved</source>
        <translation>Fichiers déplacés</translation>
    </message>
</context>
<context>
    <name>sonalyne::TResultsSwitch</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>The groups of duplicate files</source>
        <translation>Les groupes de fichiers en double</translation>
    </message>
    <message>
        <source>Folders that hold the same music</source>
        <translation>Dossiers qui contiennent la même musique</translation>
    </message>
    <message>
        <source>Results view</source>
        <translation>Vue des résultats</translation>
    </message>
</context>
<context>
    <name>sonalyne::TVersionUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>New version available for %1&apos;s %2<byte value="xd"/>
Current version: %3<byte value="xd"/>
Newer version: %4<byte value="xd"/>
Do you want to download the update now?</source>
        <extracomment>%1 is the maker&apos;s name, %2 the program&apos;s description, %3 and %4 versions such as 0.2.0.0.</extracomment>
        <translation>Nouvelle version disponible pour %2 de %1<byte value="xd"/>
Version actuelle&#xa0;: %3<byte value="xd"/>
Nouvelle version&#xa0;: %4<byte value="xd"/>
Voulez-vous télécharger la mise à jour maintenant&#xa0;?</translation>
    </message>
</context>
</TS>
