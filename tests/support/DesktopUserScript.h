// A user at a real desktop, as a shell script for sh -c with xdotool: the desktop tests of the
// framework's dialogs run it beside the program they drive.
#pragma once

namespace test {

// Waits for a new window, named as $1 or, for an empty $1, the one that takes the focus from $3;
// saves the screen as $2 once it is drawn, and then has xdotool do the rest, in which WINDOW stands
// for it, and $WIDTH and $HEIGHT for its size at that step, as in "$((HEIGHT - 30))". A step
// "picture NAME" saves the screen again, beside the first picture.
inline constexpr const char* kDesktopUserScript = R"sh(
name=$1 picture=$2 former=$3
shift 3
for attempt in $(seq 400); do
  if [ -n "$name" ]; then
    window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1)
  else
    window=$(xdotool getwindowfocus 2>/dev/null)
  fi
  if [ -n "$window" ] && [ "$window" != "$former" ]; then
    sleep 0.5
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$picture"
    for step in "$@"; do
      case "$step" in
        picture\ *)
          sleep 0.3
          xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$(dirname "$picture")/${step#picture }.png"
          ;;
        *HEIGHT*|*WIDTH*)
          eval "$(xdotool getwindowgeometry --shell "$window")"
          eval "xdotool $(echo "$step" | sed "s/WINDOW/$window/g")" || exit 1
          ;;
        *) eval "xdotool $(echo "$step" | sed "s/WINDOW/$window/g")" || exit 1 ;;
      esac
      sleep 0.2
    done
    exit 0
  fi
  sleep 0.05
done
exit 1
)sh";

}  // namespace test
