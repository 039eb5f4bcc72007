# The inputs of the fault tests, sourced by each tests/faults/*.sh: in the folder
# given, the project old.txt (a red segment), the project p.txt with the model OBJ
# in.obj of the same size (a spiral of 20001 points in many colours, each joined to
# the next), so that every writer has something to write for a while, and other.txt,
# p.txt in other colours.

faults_make_inputs() {
  local folder=$1
  local -a colours=(clred cllime clblue clyellow claqua clfuchsia clwhite clmoneygreen clskyblue clcream)
  # Everything but the points and the segments, in the window's start state; the
  # captions in Windows-1251.
  local axis mode
  axis=$(printf 'Выключить осевые линии' | iconv -f UTF-8 -t CP1251)
  mode=$(printf 'Создавать объект компилятивно' | iconv -f UTF-8 -t CP1251)
  {
    printf 'Program Orvanta\r\n\r\n\r\n1000\r\n0\r\n0\r\n0\r\n'
    printf '2\r\n0| X=0| Y=0| Z=0| COL=clred\r\n1| X=0| Y=100| Z=0| COL=clred\r\n'
    printf '1\r\n0| P1=0| P2=1| COL=clred\r\n'
    printf 'true\r\n%s\r\n%s\r\nfalse\r\n0\r\n' "$axis" "$mode"
  } >"$folder/old.txt"
  # p.txt, and other.txt of the same size in colours p.txt does not use.
  local name set
  for name in p other; do
    set="${colours[*]}"
    [ "$name" = other ] && set="clmaroon clgreen clolive clnavy clpurple clteal clgray clsilver clblack clmedgray"
    awk -v axis="$axis" -v mode="$mode" -v colours="$set" 'BEGIN {
      n = 20001; split(colours, c, " ")
      printf "Program Orvanta\r\n\r\n\r\n1000\r\n20\r\n30\r\n0\r\n%d\r\n", n
      for (i = 0; i < n; i++)
        printf "%d| X=%d| Y=%d| Z=%d| COL=%s\r\n", i, int(200 * cos(i / 50)), int(200 * sin(i / 50)), int(i / 50) - 200, c[i % 10 + 1]
      printf "%d\r\n", n - 1
      for (i = 0; i < n - 1; i++) printf "%d| P1=%d| P2=%d| COL=%s\r\n", i, i, i + 1, c[(i + 5) % 10 + 1]
      printf "true\r\n%s\r\n%s\r\nfalse\r\n0\r\n", axis, mode
    }' >"$folder/$name.txt"
  done
  awk -v colours="${colours[*]}" 'BEGIN {
    n = 20001; split(colours, c, " ")
    for (i = 0; i < n; i++) printf "v %.3f %.3f %.3f\n", cos(i / 50), sin(i / 50), i / 20000
    for (i = 1; i < n; i++) printf "usemtl %s\nl %d %d\n", c[i % 10 + 1], i, i + 1
  }' >"$folder/in.obj"
  printf 'v 0 0 0\nv 1 0 0\nusemtl clred\nl 1 2\n' >"$folder/old.obj"
}

# The arguments of a writer: its command on the new input, then on the old input,
# and the files it writes. Sets WRITER_NEW, WRITER_OLD and WRITER_OUTPUTS.
faults_writer() {
  case $1 in
    save)
      # The window's Save, as the import runs it: a project replacing the one there.
      WRITER_NEW=(import in.obj -o out.txt --force)
      WRITER_OLD=(import old.obj -o out.txt --force)
      WRITER_OUTPUTS=(out.txt) ;;
    import)
      # A new project: nothing is there before it.
      WRITER_NEW=(import in.obj -o out.txt)
      WRITER_OLD=()
      WRITER_OUTPUTS=(out.txt) ;;
    render-png)
      WRITER_NEW=(render p.txt -o out.png)
      WRITER_OLD=(render old.txt -o out.png)
      WRITER_OUTPUTS=(out.png) ;;
    render-svg)
      WRITER_NEW=(render p.txt -o out.svg)
      WRITER_OLD=(render old.txt -o out.svg)
      WRITER_OUTPUTS=(out.svg) ;;
    export)
      WRITER_NEW=(export p.txt -o out.obj)
      WRITER_OLD=(export old.txt -o out.obj)
      WRITER_OUTPUTS=(out.obj out.mtl) ;;
    record)
      WRITER_NEW=(record p.txt -o out.gif --frames 30 --size 640x480 --origin-steps 3,5,7)
      WRITER_OLD=(record old.txt -o out.gif --frames 2 --size 320x240)
      WRITER_OUTPUTS=(out.gif) ;;
    *)
      echo "no writer $1: save, import, render-png, render-svg, export or record" >&2
      return 2 ;;
  esac
}

# Fails when an OBJ file names a material that the .mtl file beside it lacks.
faults_check_pair() {
  local obj=$1 mtl=$2 name
  [ -e "$obj" ] || return 0
  [ -e "$mtl" ] || { echo "$obj stands without $mtl" >&2; return 1; }
  for name in $(sed -n 's/^usemtl //p' "$obj" | sort -u); do
    grep -qx "newmtl $name" "$mtl" || { echo "$obj names the material $name, which $mtl lacks" >&2; return 1; }
  done
}
