# Sourced by the scripts that need Debian's archive as this machine's apt
# already reaches it (a mirror or a proxy included), so that no archive address
# is written anywhere but in the machine's own sources.
#
#   debian_archive_entries [APT_ETC]
#       Prints one line per enabled "deb" entry of the apt sources in APT_ETC
#       (/etc/apt unless named), in sources.list's one-line form or deb822
#       .sources files, that is signed by Debian's archive keyring (or by apt's
#       default keys): "URI SUITE COMPONENTS KEYRING", the components joined by
#       commas, KEYRING "-" when the entry names none.

debian_archive_entries() {
    local etc=${1:-/etc/apt} files=()
    [ -f "$etc/sources.list" ] && files+=("$etc/sources.list")
    for file in "$etc"/sources.list.d/*.list "$etc"/sources.list.d/*.sources; do
        [ -f "$file" ] && files+=("$file")
    done
    [ ${#files[@]} -gt 0 ] || return 0
    awk '
        function flush(   n, u, s, i, j, uris, suites) {
            if (deb && enabled != "no" && uri_list != "" && suite_list != "") {
                n = split(uri_list, uris, " ")
                split(suite_list, suites, " ")
                for (i = 1; i <= n; i++)
                    for (j = 1; j in suites; j++)
                        emit(uris[i], suites[j], components, keyring)
            }
            deb = 0; enabled = ""; uri_list = ""; suite_list = ""; components = ""; keyring = ""
        }
        function emit(uri, suite, comps, key) {
            sub(/\/+$/, "", uri)
            gsub(/[ \t]+/, ",", comps)
            if (key != "" && key !~ /debian-archive-keyring/) return
            print uri, suite, comps, (key == "" ? "-" : key)
        }
        FNR == 1 { flush(); deb822 = FILENAME ~ /\.sources$/ }
        deb822 && /^[ \t]*$/ { flush(); next }
        deb822 && /^#/ { next }
        deb822 {
            field = tolower($1); sub(/:$/, "", field)
            value = $0; sub(/^[^:]*:[ \t]*/, "", value); sub(/[ \t]+$/, "", value)
            if (field == "types") { deb = (" " value " ") ~ /[ \t]deb[ \t]/ }
            else if (field == "uris") uri_list = value
            else if (field == "suites") suite_list = value
            else if (field == "components") components = value
            else if (field == "signed-by") keyring = value
            else if (field == "enabled") enabled = tolower(value)
            next
        }
        /^[ \t]*deb[ \t]/ {
            line = $0; sub(/#.*/, "", line)
            key = ""
            if (match(line, /\[[^]]*\]/)) {
                options = substr(line, RSTART + 1, RLENGTH - 2)
                line = substr(line, 1, RSTART - 1) " " substr(line, RSTART + RLENGTH)
                if (match(options, /signed-by=[^ \t]+/)) key = substr(options, RSTART + 10, RLENGTH - 10)
            }
            n = split(line, word, /[ \t]+/)
            first = (word[1] == "") ? 2 : 1
            comps = ""
            for (i = first + 3; i <= n; i++) if (word[i] != "") comps = comps (comps == "" ? "" : " ") word[i]
            emit(word[first + 1], word[first + 2], comps, key)
        }
        END { flush() }
    ' "${files[@]}"
}
