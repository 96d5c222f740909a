<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Audio</name>
    <message>
        <source>An incorrect version of the audio decoding libraries was loaded</source>
        <translation>Se ha cargado una versión incorrecta de las bibliotecas de decodificación de audio</translation>
    </message>
    <message>
        <source>the audio device could not be started (error %1)</source>
        <translation>no se pudo iniciar el dispositivo de audio (error %1)</translation>
    </message>
</context>
<context>
    <name>Cache</name>
    <message>
        <source>The fingerprint cache could not be written: the disk is full. This search&apos;s results were not kept.</source>
        <translation>No se pudo escribir la caché de huellas: el disco está lleno. Los resultados de esta búsqueda no se han guardado.</translation>
    </message>
    <message>
        <source>The fingerprint cache could not be written: it is read-only. This search&apos;s results were not kept.</source>
        <translation>No se pudo escribir la caché de huellas: es de solo lectura. Los resultados de esta búsqueda no se han guardado.</translation>
    </message>
    <message>
        <source>The fingerprint cache could not be written. This search&apos;s results were not kept.</source>
        <translation>No se pudo escribir la caché de huellas. Los resultados de esta búsqueda no se han guardado.</translation>
    </message>
    <message>
        <source>The fingerprint cache was damaged; it was moved to %1 and a new one was started.</source>
        <extracomment>%1 is the path the damaged cache was moved to.</extracomment>
        <translation>La caché de huellas estaba dañada; se ha movido a %1 y se ha empezado una nueva.</translation>
    </message>
    <message>
        <source>The fingerprint cache cannot be written: it was read, but this search&apos;s results were not kept.</source>
        <translation>No se puede escribir la caché de huellas: se ha leído, pero los resultados de esta búsqueda no se han guardado.</translation>
    </message>
</context>
<context>
    <name>FailedFiles</name>
    <message>
        <source>1 file could not be compared</source>
        <translation>No se pudo comparar 1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be compared</source>
        <translation>
            <numerusform>No se pudo comparar %n archivo</numerusform>
            <numerusform>No se pudieron comparar %n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>cannot open</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>cannot open (%1)</source>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>changed during the search</source>
        <translation>cambió durante la búsqueda</translation>
    </message>
    <message>
        <source>not an audio stream</source>
        <translation>no es un flujo de audio</translation>
    </message>
    <message>
        <source>no decoder for its audio</source>
        <translation>no hay decodificador para su audio</translation>
    </message>
    <message>
        <source>no decoder for its audio (%1)</source>
        <translation>no hay decodificador para su audio (%1)</translation>
    </message>
    <message>
        <source>not enough memory to decode it</source>
        <translation>no hay memoria suficiente para decodificarlo</translation>
    </message>
    <message>
        <source>no audio data</source>
        <translation>sin datos de audio</translation>
    </message>
    <message>
        <source>decoded only to %1</source>
        <extracomment>%1 is a position in the file, such as 00:05.</extracomment>
        <translation>solo se decodificó hasta %1</translation>
    </message>
    <message>
        <source>deleted during the search</source>
        <translation>se eliminó durante la búsqueda</translation>
    </message>
    <message>
        <source>cannot be resampled</source>
        <translation>no se puede remuestrear</translation>
    </message>
    <message>
        <source>decoder error at %1</source>
        <translation>error del decodificador en %1</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>changed during the search: %1</source>
        <extracomment>%1 is why decoding failed, such as &quot;decoder error at 01:23&quot;.</extracomment>
        <translation>cambió durante la búsqueda: %1</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>The folder could not be opened:</source>
        <translation>No se pudo abrir la carpeta:</translation>
    </message>
</context>
<context>
    <name>MatchReason</name>
    <message>
        <source>Same content</source>
        <translation>Mismo contenido</translation>
    </message>
    <message>
        <source>Fingerprint %1 %</source>
        <extracomment>%1 is the similarity in whole percent.</extracomment>
        <translation>Huella %1 %</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Huella</translation>
    </message>
    <message>
        <source>Acoustic %1 %</source>
        <translation>Acústica %1 %</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acústica</translation>
    </message>
    <message>
        <source>Same tags</source>
        <translation>Mismas etiquetas</translation>
    </message>
</context>
<context>
    <name>NonDuplicates</name>
    <message>
        <source>The remembered non-duplicates could not be read (%1) from %2; no pair is left out of this search.</source>
        <extracomment>%1 is the system&apos;s reason, %2 the file.</extracomment>
        <translation>No se pudieron leer los no duplicados recordados (%1) de %2; no se excluye ningún par de esta búsqueda.</translation>
    </message>
    <message>
        <source>The file of remembered non-duplicates is too large to be one and is ignored: %1</source>
        <translation>El archivo de no duplicados recordados es demasiado grande para ser válido y se ignora: %1</translation>
    </message>
    <message>
        <source>The remembered non-duplicates could not be read from %1; no pair is left out of this search.</source>
        <translation>No se pudieron leer los no duplicados recordados de %1; no se excluye ningún par de esta búsqueda.</translation>
    </message>
    <message>
        <source>The file of remembered non-duplicates is damaged and is ignored: %1 (it is replaced when you next mark a file as not a duplicate).</source>
        <translation>El archivo de no duplicados recordados está dañado y se ignora: %1 (se sustituye la próxima vez que marque un archivo como no duplicado).</translation>
    </message>
</context>
<context>
    <name>ReleaseType</name>
    <message>
        <source>Single/Maxi</source>
        <translation>Sencillo/Maxi</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Anthology</source>
        <translation>Antología</translation>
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
        <translation>Banda sonora</translation>
    </message>
    <message>
        <source>Live performance</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Compilation</source>
        <translation>Recopilatorio</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Audiolibro</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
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
        <translation>Escriba un nombre.</translation>
    </message>
    <message>
        <source>A file name cannot contain &quot;/&quot;.</source>
        <translation>Un nombre de archivo no puede contener &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A file name cannot contain a NUL character.</source>
        <translation>Un nombre de archivo no puede contener un carácter NUL.</translation>
    </message>
    <message>
        <source>&quot;.&quot; and &quot;..&quot; cannot be file names.</source>
        <translation>&quot;.&quot; y &quot;..&quot; no pueden ser nombres de archivo.</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Stage 1 of 2 - Loading: %1</source>
        <extracomment>%1 is the path of the file being read.</extracomment>
        <translation>Etapa 1 de 2 - Cargando: %1</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Counting audio files...</source>
        <translation>Contando archivos de audio...</translation>
    </message>
    <message>
        <source>Loading matching pictures...</source>
        <translation>Cargando imágenes coincidentes...</translation>
    </message>
    <message>
        <source>Search aborted.</source>
        <translation>Búsqueda interrumpida.</translation>
    </message>
    <message>
        <source>Stopping processing threads, please wait...</source>
        <translation>Deteniendo los hilos de proceso, espere...</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>menos de un minuto</translation>
    </message>
    <message>
        <source>about 1 minute</source>
        <translation>alrededor de 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>about %n minutes</source>
        <translation>
            <numerusform>%n minuto aproximadamente</numerusform>
            <numerusform>unos %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>about 1 hour</source>
        <translation>alrededor de 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>about %n hours</source>
        <translation>
            <numerusform>%n hora aproximadamente</numerusform>
            <numerusform>unas %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 audio files found. A first search decodes each of them once, which takes %2 with 1 processor; comparing them afterwards takes a small part of that. A repeat search decodes only the files that are new or changed, and takes the others from the fingerprint cache in moments.</source>
        <extracomment>%1 is the number of files, %2 a time such as &quot;about 12 minutes&quot;.</extracomment>
        <translation>Se encontraron %1 archivos de audio. Una primera búsqueda decodifica cada uno una vez, lo que lleva %2 con 1 procesador; compararlos después lleva una pequeña parte de ese tiempo. Una búsqueda repetida decodifica solo los archivos nuevos o modificados, y toma los demás de la caché de huellas en un momento.</translation>
    </message>
    <message numerus="yes">
        <source>%1 audio files found. A first search decodes each of them once, which takes %2 with %n processors; comparing them afterwards takes a small part of that. A repeat search decodes only the files that are new or changed, and takes the others from the fingerprint cache in moments.</source>
        <translation>
            <numerusform>Se encontraron %1 archivos de audio. Una primera búsqueda decodifica cada uno una vez, lo que lleva %2 con %n procesador; compararlos después lleva una pequeña parte de ese tiempo. Una búsqueda repetida decodifica solo los archivos nuevos o modificados, y toma los demás de la caché de huellas en un momento.</numerusform>
            <numerusform>Se encontraron %1 archivos de audio. Una primera búsqueda decodifica cada uno una vez, lo que lleva %2 con %n procesadores; compararlos después lleva una pequeña parte de ese tiempo. Una búsqueda repetida decodifica solo los archivos nuevos o modificados, y toma los demás de la caché de huellas en un momento.</numerusform>
        </translation>
    </message>
    <message>
        <source>More than 5000 audio files detected.</source>
        <translation>Se han detectado más de 5000 archivos de audio.</translation>
    </message>
    <message>
        <source>Go on with the search?</source>
        <translation>¿Continuar con la búsqueda?</translation>
    </message>
    <message>
        <source>No folder to search was given.</source>
        <translation>No se indicó ninguna carpeta en la que buscar.</translation>
    </message>
    <message>
        <source>Processing audio files...</source>
        <translation>Procesando archivos de audio...</translation>
    </message>
    <message>
        <source>The search failed: %1</source>
        <extracomment>%1 is the reason, in the words of the part that failed.</extracomment>
        <translation>La búsqueda ha fallado: %1</translation>
    </message>
    <message>
        <source>No audio files found.</source>
        <translation>No se encontraron archivos de audio.</translation>
    </message>
    <message>
        <source>Creating audio file list...</source>
        <translation>Creando la lista de archivos de audio...</translation>
    </message>
    <message>
        <source>Search completed in %1.</source>
        <extracomment>%1 is how long the search took, such as 00:01:05.</extracomment>
        <translation>Búsqueda completada en %1.</translation>
    </message>
    <message>
        <source>Stage 1 of 2 - Loading audio files...</source>
        <translation>Etapa 1 de 2 - Cargando archivos de audio...</translation>
    </message>
    <message>
        <source>Stage 2 of 2 - Comparing audio files...</source>
        <translation>Etapa 2 de 2 - Comparando archivos de audio...</translation>
    </message>
    <message>
        <source>Creating matching groups...</source>
        <translation>Creando grupos de coincidencias...</translation>
    </message>
    <message>
        <source>1 file came from the cache.</source>
        <translation>Se tomó 1 archivo de la caché.</translation>
    </message>
    <message numerus="yes">
        <source>%n files came from the cache.</source>
        <translation>
            <numerusform>Se tomó %n archivo de la caché.</numerusform>
            <numerusform>Se tomaron %n archivos de la caché.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>1 folder could not be read.</source>
        <translation>No se pudo leer 1 carpeta.</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %n carpeta.</numerusform>
            <numerusform>No se pudieron leer %n carpetas.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder could be listed but not entered.</source>
        <translation>Se pudo listar 1 carpeta, pero no entrar en ella.</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could be listed but not entered.</source>
        <translation>
            <numerusform>Se pudo listar %n carpeta, pero no entrar en ella.</numerusform>
            <numerusform>Se pudieron listar %n carpetas, pero no entrar en ellas.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 audio file could not be read.</source>
        <translation>No se pudo leer 1 archivo de audio.</translation>
    </message>
    <message numerus="yes">
        <source>%n audio files could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %n archivo de audio.</numerusform>
            <numerusform>No se pudieron leer %n archivos de audio.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 path was skipped as a hard link or repeated mount.</source>
        <translation>Se omitió 1 ruta por ser un enlace duro o un montaje repetido.</translation>
    </message>
    <message numerus="yes">
        <source>%n paths were skipped as hard links or repeated mounts.</source>
        <translation>
            <numerusform>Se omitió %n ruta por ser un enlace duro o un montaje repetido.</numerusform>
            <numerusform>Se omitieron %n rutas por ser enlaces duros o montajes repetidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 symbolic link was not followed.</source>
        <translation>No se siguió 1 enlace simbólico.</translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links were not followed.</source>
        <translation>
            <numerusform>No se siguió %n enlace simbólico.</numerusform>
            <numerusform>No se siguieron %n enlaces simbólicos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SlotGuard</name>
    <message>
        <source>%1 failed:<byte value="xd"/>
%2</source>
        <extracomment>%1 names the part of the program that failed, %2 says why.</extracomment>
        <translation>%1 ha fallado:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TagPages</name>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>%1 of 5 stars</source>
        <extracomment>%1 is a number of stars such as 3.5.</extracomment>
        <translation>%1 de 5 estrellas</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>No description</source>
        <translation>Sin descripción</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Artista del álbum</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositor</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Remix</source>
        <translation>Remezcla</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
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
        <translation>Agrupación</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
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
        <translation>Director</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Letrista</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>Produced ℗ %1</source>
        <translation>Producido ℗ %1</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Encoded by</source>
        <translation>Codificado por</translation>
    </message>
    <message>
        <source>Software settings</source>
        <translation>Configuración del software</translation>
    </message>
    <message>
        <source>Album sort order</source>
        <translation>Orden del álbum</translation>
    </message>
    <message>
        <source>Original artist</source>
        <translation>Artista original</translation>
    </message>
    <message>
        <source>Original title</source>
        <translation>Título original</translation>
    </message>
    <message>
        <source>Original lyricist</source>
        <translation>Letrista original</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>Nombre de archivo original</translation>
    </message>
    <message>
        <source>Original release date</source>
        <translation>Fecha de publicación original</translation>
    </message>
    <message>
        <source>Artist URL</source>
        <translation>URL del artista</translation>
    </message>
    <message>
        <source>Audio file URL</source>
        <translation>URL del archivo de audio</translation>
    </message>
    <message>
        <source>Buy CD URL</source>
        <translation>URL de compra del CD</translation>
    </message>
    <message>
        <source>Publisher URL</source>
        <translation>URL del editor</translation>
    </message>
    <message>
        <source>Radio URL</source>
        <translation>URL de la radio</translation>
    </message>
    <message>
        <source>Copyright URL</source>
        <translation>URL del copyright</translation>
    </message>
    <message>
        <source>Official audio source URL</source>
        <translation>URL oficial de la fuente de audio</translation>
    </message>
    <message>
        <source>Payment URL</source>
        <translation>URL de pago</translation>
    </message>
    <message>
        <source>File owner URL</source>
        <translation>URL del propietario del archivo</translation>
    </message>
    <message>
        <source>Radio station name</source>
        <translation>Nombre de la emisora</translation>
    </message>
    <message>
        <source>Radio station owner</source>
        <translation>Propietario de la emisora</translation>
    </message>
    <message>
        <source>Release type</source>
        <translation>Tipo de publicación</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <source>Recording date</source>
        <translation>Fecha de grabación</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Número de catálogo</translation>
    </message>
    <message>
        <source>ISRC</source>
        <translation>ISRC</translation>
    </message>
    <message>
        <source>Album subtitle</source>
        <translation>Subtítulo del álbum</translation>
    </message>
    <message>
        <source>Part of series</source>
        <translation>Parte de la serie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Popularity</source>
        <translation>Popularidad</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Estado de ánimo</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Preferencia</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Artist sort order</source>
        <translation>Orden del artista</translation>
    </message>
    <message>
        <source>Title sort order</source>
        <translation>Orden del título</translation>
    </message>
    <message>
        <source>Album artist sort order</source>
        <translation>Orden del artista del álbum</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>... 1 more item</source>
        <translation>... 1 elemento más</translation>
    </message>
    <message numerus="yes">
        <source>... %n more items</source>
        <translation>
            <numerusform>... %n elemento más</numerusform>
            <numerusform>... %n elementos más</numerusform>
        </translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>BINARY %1</source>
        <extracomment>%1 is the size of the binary item, such as 1.50 KB.</extracomment>
        <translation>BINARIO %1</translation>
    </message>
    <message>
        <source>No Flac tag vorbis comments found.</source>
        <translation>No se encontraron comentarios Vorbis de etiqueta Flac.</translation>
    </message>
    <message>
        <source>No MP4 tags found.</source>
        <translation>No se encontraron etiquetas MP4.</translation>
    </message>
    <message>
        <source>No Ogg tag vorbis comments found.</source>
        <translation>No se encontraron comentarios Vorbis de etiqueta Ogg.</translation>
    </message>
    <message>
        <source>No WMA tags found.</source>
        <translation>No se encontraron etiquetas WMA.</translation>
    </message>
    <message>
        <source>ID3v1 Tag</source>
        <translation>Etiqueta ID3v1</translation>
    </message>
    <message>
        <source>No ID3v1 tags found.</source>
        <translation>No se encontraron etiquetas ID3v1.</translation>
    </message>
    <message>
        <source>ID3v2 Tag</source>
        <translation>Etiqueta ID3v2</translation>
    </message>
    <message>
        <source>No ID3v2 tags found.</source>
        <translation>No se encontraron etiquetas ID3v2.</translation>
    </message>
    <message>
        <source>APE Tag</source>
        <translation>Etiqueta APE</translation>
    </message>
    <message>
        <source>No APE tags found.</source>
        <translation>No se encontraron etiquetas APE.</translation>
    </message>
    <message>
        <source>Flac Tag Vorbis Comments</source>
        <translation>Flac: comentarios Vorbis</translation>
    </message>
    <message>
        <source>MP4 Tag</source>
        <translation>Etiqueta MP4</translation>
    </message>
    <message>
        <source>Ogg Tag</source>
        <translation>Etiqueta Ogg</translation>
    </message>
    <message>
        <source>No Ogg tags found.</source>
        <translation>No se encontraron etiquetas Ogg.</translation>
    </message>
    <message>
        <source>WMA Tag</source>
        <translation>Etiqueta WMA</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>no folder for the trash is known (HOME is not set)</source>
        <translation>no se conoce ninguna carpeta para la papelera (HOME no está definida)</translation>
    </message>
    <message>
        <source>the trash cannot be made in %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear la papelera en %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 and cannot be passed to the trash unchanged</source>
        <translation>su nombre no es UTF-8 válido y no se puede pasar a la papelera sin cambios</translation>
    </message>
    <message>
        <source>the trash refused it</source>
        <translation>la papelera lo rechazó</translation>
    </message>
    <message>
        <source>it was moved to %1 instead of the trash</source>
        <translation>se movió a %1 en lugar de a la papelera</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>1 Byte</source>
        <translation>1 byte</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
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
        <translation>1 día %1</translation>
    </message>
    <message numerus="yes">
        <source>%n days %1</source>
        <translation>
            <numerusform>%n día %1</numerusform>
            <numerusform>%n días %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonalyne::TAgreementStrip</name>
    <message>
        <source>Agreement with the kept copy</source>
        <translation>Concordancia con la copia conservada</translation>
    </message>
    <message>
        <source>Solid green: the copies sound the same. Hatched red: they differ. Dotted grey: the other copy has nothing there.</source>
        <translation>Verde continuo: las copias suenan igual. Rojo rayado: son distintas. Gris punteado: la otra copia no tiene nada ahí.</translation>
    </message>
    <message>
        <source>Select a file to see where it agrees with the kept copy.</source>
        <translation>Seleccione un archivo para ver dónde concuerda con la copia conservada.</translation>
    </message>
    <message>
        <source>No acoustic fingerprint to compare with &quot;%1&quot;.</source>
        <extracomment>%1 is the name of the other file.</extracomment>
        <translation>No hay huella acústica con la que comparar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Comparing with &quot;%1&quot;...</source>
        <translation>Comparando con &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>No alignment with &quot;%1&quot; found.</source>
        <translation>No se encontró ninguna alineación con &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Agrees with &quot;%1&quot; over %2 % of its playtime and covers %3 % of &quot;%1&quot;; offset %4 s.</source>
        <extracomment>%1 is the other file&apos;s name, %2 and %3 whole percent, %4 seconds.</extracomment>
        <translation>Concuerda con &quot;%1&quot; en el %2 % de su duración y cubre el %3 % de &quot;%1&quot;; desfase de %4 s.</translation>
    </message>
    <message>
        <source>Sounds the same over %1 % of the playtime, differs over %2 %, and has nothing to compare with over %3 %.</source>
        <extracomment>What a screen reader says of the strip; %1, %2 and %3 are whole percent of the file&apos;s playtime.</extracomment>
        <translation>Suena igual en el %1 % de la duración, es distinto en el %2 % y no tiene con qué compararse en el %3 %.</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumPairsModel</name>
    <message>
        <source>%1 kbps</source>
        <extracomment>A bit rate in kilobits per second.</extracomment>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>The values of folder A and of folder B side by side.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2 in both</source>
        <extracomment>%1 tracks of the album pair&apos;s %2 are in both folders.</extracomment>
        <translation>%1 de %2 en ambas</translation>
    </message>
    <message>
        <source>; only in A: %1</source>
        <translation>; solo en A: %1</translation>
    </message>
    <message>
        <source>; only in B: %1</source>
        <translation>; solo en B: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 names some tracks; %n more are not named.</extracomment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
Kept by the quality rules</source>
        <translation>%1
Conservada por las reglas de calidad</translation>
    </message>
    <message>
        <source>%1
Mark the other folder marks its files that are also in folder A</source>
        <translation>%1
Marcar la otra carpeta marca sus archivos que también están en la carpeta A</translation>
    </message>
    <message>
        <source>Folder A</source>
        <translation>Carpeta A</translation>
    </message>
    <message>
        <source>Folder B</source>
        <translation>Carpeta B</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Formatos</translation>
    </message>
    <message>
        <source>Typical bit rate</source>
        <translation>Tasa de bits típica</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Space to free</source>
        <translation>Espacio a liberar</translation>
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
        <translation>por ejemplo flac, opus, mp3</translation>
    </message>
    <message>
        <source>Album match:</source>
        <translation>Coincidencia de álbum:</translation>
    </message>
    <message>
        <source>Two folders hold the same album when this share of the smaller one&apos;s audio files have a duplicate in the other. Default is 80 %.</source>
        <translation>Dos carpetas contienen el mismo álbum cuando esta proporción de los archivos de audio de la más pequeña tiene un duplicado en la otra. El valor predeterminado es 80 %.</translation>
    </message>
    <message>
        <source>Preferred formats:</source>
        <translation>Formatos preferidos:</translation>
    </message>
    <message>
        <source>The formats to keep first, best first, when copies or folders are marked; they decide before lossless over lossy. Empty: the quality rules alone decide.</source>
        <translation>Los formatos que se conservan primero, del mejor al peor, al marcar copias o carpetas; deciden antes que la preferencia de sin pérdida sobre con pérdida. Vacío: deciden solo las reglas de calidad.</translation>
    </message>
    <message>
        <source>Duplicate albums:</source>
        <translation>Álbumes duplicados:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no format Sonalyne knows. Preferred formats are named like the file types, for example flac, opus or mp3.</source>
        <translation>&quot;%1&quot; no es un formato que Sonalyne conozca. Los formatos preferidos se nombran como los tipos de archivo, por ejemplo flac, opus o mp3.</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumTracksModel</name>
    <message>
        <source>%1
Only in folder A: never marked by Mark the other folder</source>
        <translation>%1
Solo en la carpeta A: Marcar la otra carpeta nunca lo marca</translation>
    </message>
    <message>
        <source>%1
Only in folder B: never marked by Mark the other folder</source>
        <translation>%1
Solo en la carpeta B: Marcar la otra carpeta nunca lo marca</translation>
    </message>
    <message>
        <source>In folder A</source>
        <translation>En carpeta A</translation>
    </message>
    <message>
        <source>In folder B</source>
        <translation>En carpeta B</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>only in folder A</source>
        <translation>solo en la carpeta A</translation>
    </message>
    <message>
        <source>only in folder B</source>
        <translation>solo en la carpeta B</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>protegido</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>sin marcar</translation>
    </message>
</context>
<context>
    <name>sonalyne::TAlbumsView</name>
    <message>
        <source>Mark the other folder</source>
        <translation>Marcar la otra carpeta</translation>
    </message>
    <message>
        <source>Checkmark the files of folder B that are also in folder A; tracks only folder B holds stay</source>
        <translation>Marcar los archivos de la carpeta B que también están en la carpeta A; las pistas que solo tiene la carpeta B se quedan</translation>
    </message>
    <message>
        <source>Mark the other folder in every album pair</source>
        <translation>Marcar la otra carpeta en cada par de álbumes</translation>
    </message>
    <message>
        <source>No album pairs: no two folders hold the same music.</source>
        <translation>No hay pares de álbumes: ningún par de carpetas contiene la misma música.</translation>
    </message>
    <message>
        <source>Folders that hold the same music, the largest space to free first. Folder A is the one the quality rules keep.</source>
        <translation>Carpetas que contienen la misma música, primero las que más espacio liberan. La carpeta A es la que conservan las reglas de calidad.</translation>
    </message>
    <message>
        <source>Album pairs</source>
        <translation>Pares de álbumes</translation>
    </message>
    <message>
        <source>Tracks of the selected album pair</source>
        <translation>Pistas del par de álbumes seleccionado</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormAbout</name>
    <message>
        <source>Sonalyne duplicate audio file finder</source>
        <translation>Sonalyne: buscador de archivos de audio duplicados</translation>
    </message>
    <message>
        <source>(not there yet)</source>
        <translation>(todavía no existe)</translation>
    </message>
    <message>
        <source>Libraries in use:</source>
        <translation>Bibliotecas en uso:</translation>
    </message>
    <message>
        <source>Qt %1 (built with %2)</source>
        <translation>Qt %1 (compilado con %2)</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Configuración: %1</translation>
    </message>
    <message>
        <source>Cache: %1</source>
        <translation>Caché: %1</translation>
    </message>
    <message>
        <source>Logs: none are kept. In debug mode the file being decoded is named in %1</source>
        <translation>Registros: no se guarda ninguno. En el modo de depuración, el archivo que se está decodificando se indica en %1</translation>
    </message>
    <message>
        <source>About Sonalyne</source>
        <translation>Acerca de Sonalyne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormDialogDebugLoad</name>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Last time debug mode was used and the application crashed when processing the following file:</source>
        <translation>La última vez se usó el modo de depuración y la aplicación se cerró inesperadamente al procesar el siguiente archivo:</translation>
    </message>
    <message>
        <source>Please remove this file from the folder structure where searching for duplicate audio files and run the scan again!</source>
        <translation>Quite este archivo de la estructura de carpetas en la que busca archivos de audio duplicados y vuelva a ejecutar la búsqueda.</translation>
    </message>
    <message>
        <source>Open this audio file with the system default application</source>
        <translation>Abrir este archivo de audio con la aplicación predeterminada del sistema</translation>
    </message>
    <message>
        <source>Show the folder where this audio file is located</source>
        <translation>Mostrar la carpeta en la que está este archivo de audio</translation>
    </message>
    <message>
        <source>Delete this audio file...</source>
        <translation>Eliminar este archivo de audio...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Información:</translation>
    </message>
    <message>
        <source>Are you sure you want to move the following file to the trash?</source>
        <translation>¿Seguro que quiere mover el siguiente archivo a la papelera?</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash:</source>
        <translation>No se pudo mover el archivo a la papelera:</translation>
    </message>
    <message>
        <source>The debug file could not be deleted:</source>
        <translation>No se pudo eliminar el archivo de depuración:</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormDialogLotOfFiles</name>
    <message>
        <source>Hint</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Información:</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormFailedFiles</name>
    <message>
        <source>its sound could not be read in full. What was read of it was compared, and so were its content and its tags.</source>
        <translation>su sonido no se pudo leer por completo. Se comparó lo que se leyó de él, y también su contenido y sus etiquetas.</translation>
    </message>
    <message>
        <source>their sound could not be read in full. What was read of them was compared, and so were their contents and their tags.</source>
        <translation>su sonido no se pudo leer por completo. Se comparó lo que se leyó de ellos, y también su contenido y sus etiquetas.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says how many files could not be compared, %2 why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected files with their reasons (all when none is selected)</source>
        <translation>Copiar los archivos seleccionados con sus motivos (todos si no hay ninguno seleccionado)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copied 1 file with its reason to the clipboard.</source>
        <translation>Se copió 1 archivo con su motivo al portapapeles.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n files with their reasons to the clipboard.</source>
        <translation>
            <numerusform>Se copió %n archivo con su motivo al portapapeles.</numerusform>
            <numerusform>Se copiaron %n archivos con sus motivos al portapapeles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormMain</name>
    <message>
        <source>Only folders can be searched:</source>
        <translation>Solo se pueden buscar carpetas:</translation>
    </message>
    <message>
        <source>The folder to search does not exist:</source>
        <translation>La carpeta en la que buscar no existe:</translation>
    </message>
    <message>
        <source>Status information:</source>
        <translation>Información de estado:</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Scan computer for duplicate audio files.</source>
        <translation>Buscar archivos de audio duplicados en el equipo.</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The tool-bar button that stops a search.</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Detener la búsqueda</translation>
    </message>
    <message>
        <source>Mark copies</source>
        <translation>Marcar copias</translation>
    </message>
    <message>
        <source>Checkmark all but the best copy in each group</source>
        <translation>Marcar todos menos la mejor copia de cada grupo</translation>
    </message>
    <message>
        <source>Delete checkmarked audio files...</source>
        <translation>Eliminar archivos de audio marcados...</translation>
    </message>
    <message>
        <source>Delete selected checkmarked audio files from the computer...</source>
        <translation>Eliminar del equipo los archivos de audio marcados seleccionados...</translation>
    </message>
    <message>
        <source>Open selected audio file&apos;s folder</source>
        <translation>Abrir la carpeta del archivo seleccionado</translation>
    </message>
    <message>
        <source>Open selected audio file&apos;s folder...</source>
        <translation>Abrir la carpeta del archivo seleccionado...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Settings options...</source>
        <translation>Opciones de configuración...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Work left:</source>
        <translation>Pendiente:</translation>
    </message>
    <message>
        <source>Estimated remaining time:</source>
        <translation>Tiempo restante estimado:</translation>
    </message>
    <message>
        <source>Audio files found:</source>
        <translation>Archivos encontrados:</translation>
    </message>
    <message>
        <source>Similar audio files found:</source>
        <translation>Archivos similares:</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <source>Groups of duplicate audio files. Space checkmarks the selected files, Delete moves them to the trash, the menu key opens a file&apos;s menu, Ctrl+Down and Ctrl+Up move between groups.</source>
        <translation>Grupos de archivos de audio duplicados. Espacio marca los archivos seleccionados, Supr los mueve a la papelera, la tecla de menú abre el menú de un archivo, Ctrl+Abajo y Ctrl+Arriba pasan de un grupo a otro.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tag pages</source>
        <translation>Páginas de etiquetas</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Playtime:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Audio File Information:</source>
        <translation>Información del archivo de audio:</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation>Imagen de portada</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save Results As XML File...</source>
        <translation>&amp;Guardar resultados como archivo XML...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Privacy Policy...</source>
        <translation>&amp;Política de privacidad...</translation>
    </message>
    <message>
        <source>&amp;About Sonalyne...</source>
        <translation>&amp;Acerca de Sonalyne...</translation>
    </message>
    <message>
        <source>&amp;Forget remembered non-duplicates (%1)...</source>
        <translation>&amp;Olvidar los no duplicados recordados (%1)...</translation>
    </message>
    <message>
        <source>No audio device: playback is silent</source>
        <translation>No hay dispositivo de audio: reproducción sin sonido</translation>
    </message>
    <message>
        <source>The audio device failed: playback is silent</source>
        <translation>El dispositivo de audio ha fallado: reproducción sin sonido</translation>
    </message>
    <message>
        <source>Error initializing audio!<byte value="xd"/>
(%1)</source>
        <extracomment>%1 is the audio system&apos;s reason.</extracomment>
        <translation>¡Error al iniciar el audio!<byte value="xd"/>
(%1)</translation>
    </message>
    <message>
        <source>(Error code: %1)</source>
        <translation>(Código de error: %1)</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>No se pudo guardar la configuración:</translation>
    </message>
    <message>
        <source>The privacy statement could not be found.</source>
        <translation>No se encontró la declaración de privacidad.</translation>
    </message>
    <message>
        <source>The privacy statement could not be opened:</source>
        <translation>No se pudo abrir la declaración de privacidad:</translation>
    </message>
    <message>
        <source>There is nothing to save: the list of duplicates is empty.</source>
        <translation>No hay nada que guardar: la lista de duplicados está vacía.</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ya existe.<byte value="xd"/>
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>Show the files and why they could not be read</source>
        <translation>Mostrar los archivos y por qué no se pudieron leer</translation>
    </message>
    <message>
        <source>Move 1 checkmarked file (%1) to the trash?</source>
        <extracomment>%1 is the size of the files together.</extracomment>
        <translation>¿Mover 1 archivo marcado (%1) a la papelera?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n checkmarked files (%1) to the trash?</source>
        <translation>
            <numerusform>¿Mover %n archivo marcado (%1) a la papelera?</numerusform>
            <numerusform>¿Mover %n archivos marcados (%1) a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move 1 selected file (%1) to the trash?</source>
        <translation>¿Mover 1 archivo seleccionado (%1) a la papelera?</translation>
    </message>
    <message numerus="yes">
        <source>Move %n selected files (%1) to the trash?</source>
        <translation>
            <numerusform>¿Mover %n archivo seleccionado (%1) a la papelera?</numerusform>
            <numerusform>¿Mover %n archivos seleccionados (%1) a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 group would keep no copy</source>
        <translation>1 grupo se quedaría sin ninguna copia</translation>
    </message>
    <message numerus="yes">
        <source>%n groups would keep no copy</source>
        <translation>
            <numerusform>%n grupo se quedaría sin ninguna copia</numerusform>
            <numerusform>%n grupos se quedarían sin ninguna copia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <extracomment>The end of a list of groups too long to name them all.</extracomment>
        <translation>
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;Match 4 and Match 9&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 says how many groups, %2 names them.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>1 of these files has other names (hard links): its data stays on the disk while another name exists.</source>
        <translation>1 de estos archivos tiene otros nombres (enlaces duros): sus datos siguen en el disco mientras exista otro nombre.</translation>
    </message>
    <message numerus="yes">
        <source>%n of these files have other names (hard links): their data stays on the disk while another name exists.</source>
        <translation>
            <numerusform>%n de estos archivos tiene otros nombres (enlaces duros): sus datos siguen en el disco mientras exista otro nombre.</numerusform>
            <numerusform>%n de estos archivos tienen otros nombres (enlaces duros): sus datos siguen en el disco mientras exista otro nombre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved 1 file (%1) to the trash.</source>
        <translation>Se movió 1 archivo (%1) a la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>Moved %n files (%1) to the trash.</source>
        <translation>
            <numerusform>Se movió %n archivo (%1) a la papelera.</numerusform>
            <numerusform>Se movieron %n archivos (%1) a la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>The space is freed when the trash is emptied.</source>
        <translation>El espacio se libera al vaciar la papelera.</translation>
    </message>
    <message>
        <source>The space is freed.</source>
        <translation>El espacio se ha liberado.</translation>
    </message>
    <message>
        <source>The space of the files copied to a trash on another drive is freed; the rest when the trash is emptied.</source>
        <translation>El espacio de los archivos copiados a una papelera de otra unidad se ha liberado; el resto, al vaciar la papelera.</translation>
    </message>
    <message>
        <source>1 of them has other names, so its data stays on the disk.</source>
        <translation>1 de ellos tiene otros nombres, así que sus datos siguen en el disco.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them have other names, so their data stays on the disk.</source>
        <translation>
            <numerusform>%n de ellos tiene otros nombres, así que sus datos siguen en el disco.</numerusform>
            <numerusform>%n de ellos tienen otros nombres, así que sus datos siguen en el disco.</numerusform>
        </translation>
    </message>
    <message>
        <source>These files could not be moved to the trash and stay where they are:</source>
        <translation>Estos archivos no se pudieron mover a la papelera y siguen donde están:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <extracomment>The end of a list of files too long to name them all; %1 is how many more.</extracomment>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Please checkmark the files you want to delete first!</source>
        <translation>Marque primero los archivos que quiere eliminar.</translation>
    </message>
    <message>
        <source>1 checkmarked file is in a protected folder and stays where it is.</source>
        <translation>1 archivo marcado está en una carpeta protegida y se queda donde está.</translation>
    </message>
    <message numerus="yes">
        <source>%n checkmarked files are in protected folders and stay where they are.</source>
        <translation>
            <numerusform>%n archivo marcado está en una carpeta protegida y se queda donde está.</numerusform>
            <numerusform>%n archivos marcados están en carpetas protegidas y se quedan donde están.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 selected file is in a protected folder and stays where it is.</source>
        <translation>1 archivo seleccionado está en una carpeta protegida y se queda donde está.</translation>
    </message>
    <message numerus="yes">
        <source>%n selected files are in protected folders and stay where they are.</source>
        <translation>
            <numerusform>%n archivo seleccionado está en una carpeta protegida y se queda donde está.</numerusform>
            <numerusform>%n archivos seleccionados están en carpetas protegidas y se quedan donde están.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please select the audio file whose folder you want to open first!</source>
        <translation>Seleccione primero el archivo de audio cuya carpeta quiere abrir.</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A command of a file&apos;s menu.
----------
Plays the selected file.</extracomment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Open with default application</source>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renombrar...</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Not a duplicate of the other files</source>
        <translation>No es un duplicado de los otros archivos</translation>
    </message>
    <message>
        <source>The file could not be opened:</source>
        <translation>No se pudo abrir el archivo:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in a protected folder and is not moved to the trash.</source>
        <translation>&quot;%1&quot; está en una carpeta protegida y no se mueve a la papelera.</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; (%2) to the trash?</source>
        <extracomment>%1 is the file&apos;s name, %2 its size.</extracomment>
        <translation>¿Mover &quot;%1&quot; (%2) a la papelera?</translation>
    </message>
    <message>
        <source>It has other names (hard links): its data stays on the disk while another name exists.</source>
        <translation>Tiene otros nombres (enlaces duros): sus datos siguen en el disco mientras exista otro nombre.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists in this folder. Nothing was renamed.</source>
        <translation>Ya existe un archivo llamado &quot;%1&quot; en esta carpeta. No se ha renombrado nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be renamed:<byte value="xd"/>
%2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo renombrar &quot;%1&quot;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than %2 MB, so it was ignored: the default settings are used and nothing is saved to it. Move it away or make it smaller to keep settings again.</source>
        <extracomment>%1 is the settings file, %2 the largest size a settings file may have.</extracomment>
        <translation>El archivo de configuración %1 ocupa más de %2 MB, así que se ha ignorado: se usa la configuración predeterminada y no se guarda nada en él. Muévalo a otro sitio o redúzcalo para volver a guardar la configuración.</translation>
    </message>
    <message>
        <source>Press Start to search %1</source>
        <translation>Pulse Iniciar para buscar en %1</translation>
    </message>
    <message>
        <source>There is no documents folder to search (XDG_DOCUMENTS_DIR or ~/Documents).</source>
        <translation>No hay ninguna carpeta de documentos en la que buscar (XDG_DOCUMENTS_DIR o ~/Documents).</translation>
    </message>
    <message>
        <source>Please select the folder to search.</source>
        <translation>Seleccione la carpeta en la que buscar.</translation>
    </message>
    <message>
        <source>There is no music folder to search (XDG_MUSIC_DIR or ~/Music).</source>
        <translation>No hay ninguna carpeta de música en la que buscar (XDG_MUSIC_DIR o ~/Music).</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marcar</translation>
    </message>
    <message>
        <source>Mark all but the &amp;best copy in each group</source>
        <translation>Marcar todos menos la &amp;mejor copia de cada grupo</translation>
    </message>
    <message>
        <source>&amp;Unmark all</source>
        <translation>&amp;Desmarcar todo</translation>
    </message>
    <message>
        <source>&amp;Invert marks in selected group</source>
        <translation>&amp;Invertir marcas del grupo seleccionado</translation>
    </message>
    <message>
        <source>Mark files in &amp;folder...</source>
        <translation>Marcar archivos de la &amp;carpeta...</translation>
    </message>
    <message>
        <source>Please select a file of the group first!</source>
        <translation>Seleccione primero un archivo del grupo.</translation>
    </message>
    <message>
        <source>No files marked</source>
        <translation>Ningún archivo marcado</translation>
    </message>
    <message>
        <source>1 file marked (%1)</source>
        <extracomment>%1 is the size of the marked file.</extracomment>
        <translation>1 archivo marcado (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n files marked (%1)</source>
        <extracomment>%1 is the size of the marked files together.</extracomment>
        <translation>
            <numerusform>%n archivo marcado (%1)</numerusform>
            <numerusform>%n archivos marcados (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The non-duplicates could not be saved:</source>
        <translation>No se pudieron guardar los no duplicados:</translation>
    </message>
    <message>
        <source>No non-duplicates are remembered.</source>
        <translation>No hay ningún no duplicado recordado.</translation>
    </message>
    <message>
        <source>Forget the %1 remembered pairs of files that are not duplicates? Later searches group them again when they match.</source>
        <translation>¿Olvidar los %1 pares recordados de archivos que no son duplicados? Las búsquedas posteriores volverán a agruparlos si coinciden.</translation>
    </message>
    <message>
        <source>Matched by its tags only: its sound was not compared with the other files of the group.</source>
        <translation>Coincide solo por sus etiquetas: su sonido no se comparó con los otros archivos del grupo.</translation>
    </message>
    <message>
        <source>No other copy in the group to compare with.</source>
        <translation>No hay otra copia en el grupo con la que comparar.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>playback</comment>
        <extracomment>Stops playing the file (not the search).</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Playback time</source>
        <translation>Tiempo de reproducción</translation>
    </message>
    <message>
        <source>Click it, or press Space, to switch between the time played and the time left.</source>
        <translation>Haga clic en él o pulse Espacio para alternar entre el tiempo reproducido y el tiempo restante.</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>Where in the file playback is; move it to jump.</source>
        <translation>En qué punto del archivo está la reproducción; muévalo para saltar.</translation>
    </message>
    <message>
        <source>Please select the audio file you want to play first!</source>
        <translation>Seleccione primero el archivo de audio que quiere reproducir.</translation>
    </message>
    <message>
        <source>This file has 1 other name (a hard link).</source>
        <translation>Este archivo tiene 1 nombre más (un enlace duro).</translation>
    </message>
    <message numerus="yes">
        <source>This file has %n other names (hard links).</source>
        <translation>
            <numerusform>Este archivo tiene %n nombre más (un enlace duro).</numerusform>
            <numerusform>Este archivo tiene %n nombres más (enlaces duros).</numerusform>
        </translation>
    </message>
    <message>
        <source>Its data stays on the disk while another name exists, so moving this one to the trash frees no space.</source>
        <translation>Sus datos siguen en el disco mientras exista otro nombre, así que moverlo a la papelera no libera espacio.</translation>
    </message>
    <message>
        <source>Also named:</source>
        <translation>También se llama:</translation>
    </message>
    <message>
        <source>The file is no longer there.</source>
        <translation>El archivo ya no está.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Expand all groups</source>
        <translation>&amp;Expandir todos los grupos</translation>
    </message>
    <message>
        <source>&amp;Collapse all groups</source>
        <translation>&amp;Contraer todos los grupos</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>Grupo &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>Grupo &amp;anterior</translation>
    </message>
    <message>
        <source>Only groups that need &amp;review</source>
        <translation>Solo los grupos por &amp;revisar</translation>
    </message>
    <message>
        <source>Groups with a file matched by tags alone or not read in full, a low similarity, or every file checkmarked</source>
        <translation>Grupos con un archivo que coincide solo por etiquetas o que no se leyó por completo, con una similitud baja o con todos los archivos marcados</translation>
    </message>
    <message>
        <source>Clear the current results and search again?</source>
        <translation>¿Borrar los resultados actuales y buscar de nuevo?</translation>
    </message>
    <message>
        <source>Are you sure you want to abort processing?</source>
        <translation>¿Seguro que quiere interrumpir el proceso?</translation>
    </message>
    <message>
        <source>No cover picture</source>
        <translation>Sin imagen de portada</translation>
    </message>
    <message>
        <source>A cover picture that cannot be shown</source>
        <translation>Una imagen de portada que no se puede mostrar</translation>
    </message>
    <message>
        <source>A cover picture</source>
        <translation>Una imagen de portada</translation>
    </message>
    <message>
        <source>Its sound was not read in full (%1), so it is never marked for you.</source>
        <extracomment>%1 is why, such as &quot;decoded only to 00:05&quot;.</extracomment>
        <translation>Su sonido no se leyó por completo (%1), así que nunca se marca automáticamente.</translation>
    </message>
    <message>
        <source>Matched by its tags only: its sound was not compared with the other files, so it is never marked for you.</source>
        <translation>Coincide solo por sus etiquetas: su sonido no se comparó con los otros archivos, así que nunca se marca automáticamente.</translation>
    </message>
    <message>
        <source>nothing can be freed</source>
        <translation>no se puede liberar nada</translation>
    </message>
    <message>
        <source>1 file, %1 can be freed</source>
        <extracomment>%1 is a size, such as 8.12 MB.</extracomment>
        <translation>1 archivo, se pueden liberar %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files, %1 can be freed</source>
        <translation>
            <numerusform>%n archivo, se pueden liberar %1</numerusform>
            <numerusform>%n archivos, se pueden liberar %1</numerusform>
        </translation>
    </message>
    <message>
        <source>This group needs a look before a clean-up.</source>
        <translation>Este grupo necesita una revisión antes de limpiarlo.</translation>
    </message>
    <message>
        <source>In a protected folder: never marked or moved to the trash.</source>
        <translation>En una carpeta protegida: nunca se marca ni se mueve a la papelera.</translation>
    </message>
    <message>
        <source>Match %1</source>
        <extracomment>A group of duplicates in the list; %1 is its number.</extracomment>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>%1, needs a look</source>
        <extracomment>What a screen reader says of a group that needs a look; %1 is the group&apos;s caption.</extracomment>
        <translation>%1, necesita revisión</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>protegido</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a screen reader says of a file&apos;s row: %1 the file name, %2 why it is in its group, %3 whether it is marked.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>needs a look</source>
        <translation>necesita revisión</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>The file&apos;s folder below the folder searched; the checkbox marks the file for the trash</source>
        <translation>La carpeta del archivo dentro de la carpeta buscada; la casilla marca el archivo para la papelera</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The file&apos;s name</source>
        <translation>El nombre del archivo</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>The file&apos;s size on the disk</source>
        <translation>El tamaño del archivo en el disco</translation>
    </message>
    <message>
        <source>Playtime</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>How long the audio plays</source>
        <translation>Cuánto dura el audio</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>The artist from the file&apos;s tags</source>
        <translation>El artista según las etiquetas del archivo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>The title from the file&apos;s tags</source>
        <translation>El título según las etiquetas del archivo</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>The album from the file&apos;s tags</source>
        <translation>El álbum según las etiquetas del archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>The audio format</source>
        <translation>El formato de audio</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>The bit rate in kilobits per second</source>
        <translation>La tasa de bits en kilobits por segundo</translation>
    </message>
    <message>
        <source>Match reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Why the file is in its group</source>
        <translation>Por qué está el archivo en su grupo</translation>
    </message>
    <message>
        <source>Status of the search</source>
        <translation>Estado de la búsqueda</translation>
    </message>
    <message>
        <source>Files marked</source>
        <translation>Archivos marcados</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormRename</name>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Nombre nuevo:</translation>
    </message>
    <message>
        <source>The current name is not valid UTF-8: %1 stands for bytes that cannot be shown. Leaving the name as it is renames nothing.</source>
        <extracomment>%1 is the sign that stands for bytes that cannot be shown.</extracomment>
        <translation>El nombre actual no es UTF-8 válido: %1 representa bytes que no se pueden mostrar. Si deja el nombre como está, no se renombra nada.</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormSelectLocation</name>
    <message>
        <source>Location to search</source>
        <translation>Ubicación de la búsqueda</translation>
    </message>
    <message>
        <source>Please select a location to search:</source>
        <translation>Seleccione una ubicación en la que buscar:</translation>
    </message>
    <message>
        <source>My Music</source>
        <extracomment>The user&apos;s music folder (XDG_MUSIC_DIR).</extracomment>
        <translation>Mi música</translation>
    </message>
    <message>
        <source>My Documents</source>
        <extracomment>The user&apos;s documents folder (XDG_DOCUMENTS_DIR).</extracomment>
        <translation>Mis documentos</translation>
    </message>
    <message>
        <source>Whole computer</source>
        <translation>Todo el equipo</translation>
    </message>
    <message>
        <source>Specified folder and its subfolders:</source>
        <translation>Carpeta indicada y sus subcarpetas:</translation>
    </message>
    <message>
        <source>Folder to search</source>
        <translation>Carpeta en la que buscar</translation>
    </message>
    <message>
        <source>Choose the folder to search</source>
        <translation>Elegir la carpeta en la que buscar</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Modo de depuración</translation>
    </message>
    <message>
        <source>If the audio load process stage crashes activate debug mode and run the scan again. After the crash, the next time the application is started, it will report the audio file that caused the crash. In debug mode only a single loading thread is used so it&apos;s much slower, only use this option when needed.</source>
        <translation>Si la etapa de carga de audio se cierra inesperadamente, active el modo de depuración y vuelva a ejecutar la búsqueda. Tras el cierre, la próxima vez que se inicie la aplicación indicará el archivo de audio que lo causó. En el modo de depuración solo se usa un hilo de carga, así que es mucho más lento: use esta opción solo cuando la necesite.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the search.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 muestras</translation>
    </message>
    <message>
        <source>Larger values increase processing time.</source>
        <translation>Los valores más altos aumentan el tiempo de proceso.</translation>
    </message>
    <message>
        <source>FFT size:</source>
        <translation>Tamaño de FFT:</translation>
    </message>
    <message>
        <source>Allowed frequency variation:</source>
        <translation>Variación de frecuencia permitida:</translation>
    </message>
    <message>
        <source>Larger value increases processing time but results more relaxed compare results. Default is 12 Hz.</source>
        <translation>Un valor más alto aumenta el tiempo de proceso, pero hace la comparación más flexible. El valor predeterminado es 12 Hz.</translation>
    </message>
    <message>
        <source>Allowed frame variation:</source>
        <translation>Variación de tramas permitida:</translation>
    </message>
    <message>
        <source>Larger value increases processing time but results more relaxed compare results. Default is 0 frames.</source>
        <translation>Un valor más alto aumenta el tiempo de proceso, pero hace la comparación más flexible. El valor predeterminado es 0 tramas.</translation>
    </message>
    <message>
        <source>Difference tolerance:</source>
        <translation>Tolerancia de diferencia:</translation>
    </message>
    <message>
        <source>Larger value increases processing time but results more relaxed compare results. Default is 33 %.</source>
        <translation>Un valor más alto aumenta el tiempo de proceso, pero hace la comparación más flexible. El valor predeterminado es 33 %.</translation>
    </message>
    <message>
        <source>Only compare when playtime difference is smaller than:</source>
        <translation>Comparar solo si la diferencia de duración es menor que:</translation>
    </message>
    <message>
        <source>Largest playtime difference in seconds</source>
        <translation>Mayor diferencia de duración, en segundos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>If you want to find songs in album files uncheck this option. Processing time will increase dramatically.</source>
        <translation>Si quiere encontrar canciones dentro de archivos de álbumes completos, desmarque esta opción. El tiempo de proceso aumentará muchísimo.</translation>
    </message>
    <message>
        <source>Minimum playtime to compare:</source>
        <translation>Duración mínima para comparar:</translation>
    </message>
    <message>
        <source>Trim beginning and end silence (helps only when searching lossless, eg. WAV or Flac, audio files)</source>
        <translation>Recortar el silencio del principio y del final (solo ayuda al buscar archivos de audio sin pérdida, p. ej. WAV o Flac)</translation>
    </message>
    <message>
        <source>Reset all to defaults</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Click to reset all compare parameters to their default values.</source>
        <translation>Haga clic para restablecer todos los parámetros de comparación a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Also match recordings that sound the same when aligned (robust to encoders and trimmed silence)</source>
        <translation>Emparejar también grabaciones que suenan igual al alinearlas (resiste codificadores y silencios recortados)</translation>
    </message>
    <message>
        <source>Minimum similarity:</source>
        <translation>Similitud mínima:</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>File types to include in search</source>
        <translation>Tipos de archivo que incluir en la búsqueda</translation>
    </message>
    <message>
        <source>Space checks or unchecks the selected file type.</source>
        <translation>Espacio marca o desmarca el tipo de archivo seleccionado.</translation>
    </message>
    <message>
        <source>Follow symbolic links</source>
        <translation>Seguir enlaces simbólicos</translation>
    </message>
    <message>
        <source>Keep fingerprints between searches</source>
        <translation>Conservar las huellas entre búsquedas</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Vaciar caché</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configuración</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>Compare options:</source>
        <translation>Opciones de comparación:</translation>
    </message>
    <message>
        <source>Acoustic match:</source>
        <translation>Coincidencia acústica:</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>File types to include in search:</source>
        <translation>Tipos de archivo que incluir en la búsqueda:</translation>
    </message>
    <message>
        <source>C&amp;lean-up</source>
        <translation>&amp;Limpieza</translation>
    </message>
    <message>
        <source>Cac&amp;he and updates</source>
        <translation>Cac&amp;hé y actualizaciones</translation>
    </message>
    <message>
        <source>Fingerprint cache:</source>
        <translation>Caché de huellas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Version file address:</source>
        <translation>Dirección del archivo de versión:</translation>
    </message>
    <message>
        <source>Download page address:</source>
        <translation>Dirección de la página de descarga:</translation>
    </message>
    <message>
        <source>At each start the version file (plain text such as 0.2.0.0) is fetched; when it names a newer version, you are asked whether to open the download page. Leave either address empty to switch the check off. Only http and https addresses are used.</source>
        <translation>En cada inicio se descarga el archivo de versión (texto plano como 0.2.0.0); si indica una versión más nueva, se le pregunta si quiere abrir la página de descarga. Deje vacía cualquiera de las dos direcciones para desactivar la comprobación. Solo se usan direcciones http y https.</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Buscar actualizaciones:</translation>
    </message>
    <message>
        <source>Protected folders</source>
        <translation>Carpetas protegidas</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Protected folders: files here are never marked or moved to the trash.</source>
        <translation>Carpetas protegidas: los archivos que contienen nunca se marcan ni se mueven a la papelera.</translation>
    </message>
    <message>
        <source>Protected folders:</source>
        <translation>Carpetas protegidas:</translation>
    </message>
    <message>
        <source>Clearing frees %1.</source>
        <translation>Vaciarla libera %1.</translation>
    </message>
    <message>
        <source>The cache is empty.</source>
        <translation>La caché está vacía.</translation>
    </message>
    <message>
        <source>Clear the fingerprint cache now? It frees %1, and the next search decodes every file again.</source>
        <translation>¿Vaciar la caché de huellas ahora? Libera %1, y la próxima búsqueda volverá a decodificar todos los archivos.</translation>
    </message>
    <message>
        <source>The cache could not be cleared:</source>
        <translation>No se pudo vaciar la caché:</translation>
    </message>
    <message>
        <source>The fingerprint cache was cleared; %1 freed.</source>
        <translation>Se ha vaciado la caché de huellas; se han liberado %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved:</source>
        <translation>No se pudo guardar la configuración:</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n trama</numerusform>
            <numerusform>%n tramas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Links to files and folders are followed; a file reached by several paths is listed once.</source>
        <translation>Se siguen los enlaces a archivos y carpetas; un archivo al que se llega por varias rutas aparece una sola vez.</translation>
    </message>
    <message>
        <source>Links to files and folders are not followed; the search says how many it passed over.</source>
        <translation>No se siguen los enlaces a archivos y carpetas; la búsqueda indica cuántos ha pasado por alto.</translation>
    </message>
    <message>
        <source>A file unchanged since the last search is not decoded again. The fingerprints, tags and details of each file are kept in your cache folder.</source>
        <translation>Un archivo que no ha cambiado desde la última búsqueda no se vuelve a decodificar. Las huellas, las etiquetas y los detalles de cada archivo se guardan en su carpeta de caché.</translation>
    </message>
    <message>
        <source>Every file is decoded at every search; nothing is kept for the next one.</source>
        <translation>Todos los archivos se decodifican en cada búsqueda; no se guarda nada para la siguiente.</translation>
    </message>
    <message>
        <source>Fast compare: only pairs that sound alike (for large libraries; may miss a copy near the limit)</source>
        <translation>Comparación rápida: solo los pares que suenan parecido (para colecciones grandes; puede pasar por alto una copia cerca del límite)</translation>
    </message>
</context>
<context>
    <name>sonalyne::TFormTrashProgress</name>
    <message>
        <source>Moving files to the trash</source>
        <translation>Moviendo archivos a la papelera</translation>
    </message>
    <message numerus="yes">
        <source>Moving %n files to the trash...</source>
        <translation>
            <numerusform>Moviendo %n archivo a la papelera...</numerusform>
            <numerusform>Moviendo %n archivos a la papelera...</numerusform>
        </translation>
    </message>
    <message>
        <source>Files moved</source>
        <translation>Archivos movidos</translation>
    </message>
</context>
<context>
    <name>sonalyne::TResultsSwitch</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Álbumes</translation>
    </message>
    <message>
        <source>The groups of duplicate files</source>
        <translation>Los grupos de archivos duplicados</translation>
    </message>
    <message>
        <source>Folders that hold the same music</source>
        <translation>Carpetas que contienen la misma música</translation>
    </message>
    <message>
        <source>Results view</source>
        <translation>Vista de resultados</translation>
    </message>
</context>
<context>
    <name>sonalyne::TVersionUpdate</name>
    <message>
        <source>No update available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>New version available for %1&apos;s %2<byte value="xd"/>
Current version: %3<byte value="xd"/>
Newer version: %4<byte value="xd"/>
Do you want to download the update now?</source>
        <extracomment>%1 is the maker&apos;s name, %2 the program&apos;s description, %3 and %4 versions such as 0.2.0.0.</extracomment>
        <translation>Hay una versión nueva de %2 de %1<byte value="xd"/>
Versión actual: %3<byte value="xd"/>
Versión nueva: %4<byte value="xd"/>
¿Quiere descargar la actualización ahora?</translation>
    </message>
</context>
</TS>
