# Sourced by the tests that start a painting program: the swatches a sent palette must show,
# one "NAME R G B" line each, from what `tintfolio-cli show` lists.
expected_swatches() {
  "$1" show "$2" | awk '
    /^set / {
      split($3, surface, ","); split($4, shadow, ","); split($5, shade, ",")
      name = $0
      sub(/^set [0-9]+ [^ ]+ [^ ]+ [^ ]+ ?/, "", name)
      print name ":A " surface[1] " " surface[2] " " surface[3]
      print name ":B " shadow[1] " " shadow[2] " " shadow[3]
      print name ":C " shade[1] " " shade[2] " " shade[3]
    }'
}
