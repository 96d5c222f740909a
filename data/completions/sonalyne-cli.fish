# fish completion for sonalyne-cli

# The values of --types and --prefer are comma-separated lists: offers every
# type after the items typed before the last comma.
function __sonalyne_cli_types
    set -l typed (commandline -ct | string replace -r '^--(types|prefer)=' '')
    set -l before (string replace -r '[^,]*$' '' -- $typed)
    for type in aac ac3 aif aifc aiff alac ape fla flac flc m4a m4b mp1 mp2 mp3 mp4 mpa mpc mpg oga ogg opus spx tta \
        wav wma wv
        echo $before$type
    end
end

# The search (no command word) and the info command take different options.
set -l search 'not __fish_seen_subcommand_from info'
set -l info '__fish_seen_subcommand_from info'

# Folders to search, or the info command as the first word.
complete -c sonalyne-cli -f -n "$search" -a '(__fish_complete_directories)'
complete -c sonalyne-cli -f -n __fish_use_subcommand -a info -d 'What Sonalyne reads from each file'

complete -c sonalyne-cli -n "$search" -l whole-computer -d 'Search every fixed drive'
complete -c sonalyne-cli -n "$search" -l fft-size -x -a '256 512 1024 2048 4096 8192 16384' -d 'Samples per spectrum'
complete -c sonalyne-cli -n "$search" -l frequency-variation -x -d 'How far two peaks may lie apart, 0-500'
complete -c sonalyne-cli -n "$search" -l frame-variation -x -d 'Frames searched either side of the aligned frame, 0-5'
complete -c sonalyne-cli -n "$search" -l tolerance -x -d 'Share of frames that may disagree, 0-50'
complete -c sonalyne-cli -n "$search" -l playtime-limit -x -d 'Compare only files whose playtimes differ by at most this'
complete -c sonalyne-cli -n "$search" -l no-playtime-limit -d 'Compare files of any playtime'
complete -c sonalyne-cli -n "$search" -l min-playtime -x -d 'Files shorter than this match only by their tags, 10-60'
complete -c sonalyne-cli -n "$search" -l trim-silence -d 'Leave digital silence at both ends out'
complete -c sonalyne-cli -n "$search" -l no-trim-silence -d 'Keep digital silence at both ends'
complete -c sonalyne-cli -n "$search" -l follow-symlinks -d 'Follow symbolic links to files and folders'
complete -c sonalyne-cli -n "$search" -l no-follow-symlinks -d 'Leave symbolic links'
complete -c sonalyne-cli -n "$search" -l acoustic -d 'Also match recordings that sound the same when aligned'
complete -c sonalyne-cli -n "$search" -l no-acoustic -d 'Match without the acoustic fingerprint'
complete -c sonalyne-cli -n "$search" -l acoustic-similarity -x -d 'How alike the acoustic fingerprints must be, 60-99'
complete -c sonalyne-cli -n "$search" -l fast-compare -d 'Compare only the pairs likely to match'
complete -c sonalyne-cli -n "$search" -l no-fast-compare -d 'Compare every pair within the playtime limit'
complete -c sonalyne-cli -n "$search" -l types -x -a '(__sonalyne_cli_types)' -d 'File types to include'
complete -c sonalyne-cli -n "$search" -l xml -r -F -d 'Also save the groups as an XML document (- for standard output)'
complete -c sonalyne-cli -n "$search" -l json -d 'Write the whole result as one JSON document to standard output'
complete -c sonalyne-cli -n "$search" -l no-cache -d 'Neither use nor update the fingerprint cache'
complete -c sonalyne-cli -n "$search" -l clear-cache -d 'Empty the fingerprint cache first'
complete -c sonalyne-cli -n "$search" -l albums -d 'Print album pairs: folders that hold the same music'
complete -c sonalyne-cli -n "$search" -l removable -d 'Print the files a clean-up would remove instead of the groups'
complete -c sonalyne-cli -n "$search" -s 0 -l null -d 'End each removable path with a NUL byte'
complete -c sonalyne-cli -n "$search" -l protect -x -a '(__fish_complete_directories)' -d 'Never list files in this folder as removable'
complete -c sonalyne-cli -n "$search" -l prefer -x -a '(__sonalyne_cli_types)' -d 'Formats to keep first, best first'
complete -c sonalyne-cli -n "$search" -l album-match -x -d 'Share of the smaller folder with a duplicate in the other, 50-100'
complete -c sonalyne-cli -n "$search" -l threads -x -d 'Workers per stage'
complete -c sonalyne-cli -n "$search" -l debug-mode -d 'Decode on one thread and keep the name of the file being decoded'
complete -c sonalyne-cli -n "$search" -s y -l yes -d 'Go on without asking when more than 5000 files are found'
complete -c sonalyne-cli -n "$search" -s q -l quiet -d 'No progress output'
complete -c sonalyne-cli -n "$search" -s h -l help -d 'Show the options'
complete -c sonalyne-cli -n "$search" -l version -d 'Show the version'

complete -c sonalyne-cli -n "$info" -F
complete -c sonalyne-cli -n "$info" -l tags -d 'Also print every tag and the cover picture'
complete -c sonalyne-cli -n "$info" -l help -d 'Show the options of info'
