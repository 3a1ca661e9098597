# Every entry of the contents ends in a page number, and that page begins with the entry's
# calculation.
set -e
pdftotext -layout project.pdf all.txt
entries=$(grep -E '^[0-9]+ +提防规范冲刷计算' all.txt)
[ "$(printf '%s\n' "$entries" | wc -l)" = 2 ] || { echo "contents: $entries"; exit 1; }
while read -r number rest; do
  page=${rest##* }
  title=$(printf '%s' "${rest% *}" | sed 's/ *$//')
  case $page in '' | *[!0-9]*) echo "no page number: $number $rest"; exit 1 ;; esac
  pdftotext -layout -f "$page" -l "$page" project.pdf page.txt
  head -n 1 page.txt | grep -qF -- "$title" || { echo "page $page does not begin with $title"; exit 1; }
done <<<"$entries"
