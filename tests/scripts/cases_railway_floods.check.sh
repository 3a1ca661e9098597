# The workbook: the project's sheet, then the table with its numbers as numbers shown with
# their digits; the plot a PNG of the figure's size; the sheet with the table's digits.
set -e
unzip -p floods.xlsx xl/workbook.xml | grep -q 'name="工程"'
unzip -p floods.xlsx xl/workbook.xml | grep -q 'name="非黏性土河槽部分"'
sheet=$(unzip -p floods.xlsx xl/worksheets/sheet2.xml)
strings=$(unzip -p floods.xlsx xl/sharedStrings.xml)
styles=$(unzip -p floods.xlsx xl/styles.xml)
# each <v> as the double it holds, written with 15 significant digits
numbers=$(echo "$sheet" | grep -o '<v>[^<]*</v>' | sed 's/<[^>]*>//g' | awk '{ printf "%.15g\n", $1 }')
for v in 1000 2000 1.41 7.03 4.03 1.8 8.14 5.14 7.29 4.29 10.65 7.65; do
  echo "$numbers" | grep -qx "$v" || { echo "no number $v in the sheet"; exit 1; }
done
echo "$styles" | grep -q 'formatCode="0.00"'
for s in 工况 'Qc (m3/s)' 'A（采用值）' P=0.33% 校核 1.5x; do
  echo "$strings" | grep -qF ">$s<" || { echo "no text $s"; exit 1; }
done
[ "$(head -c 8 floods.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]
[ "$(od -An -tu1 -j16 -N8 floods.png | tr -s ' ')" = " 0 0 4 176 0 0 3 72" ] # 1200 × 840
grep -q '非黏性土河槽部分（多工况）' floods.html
for v in 7.03 4.03 8.14 5.14 7.29 4.29; do grep -q "<td[^>]*>$v</td>" floods.html || { echo "sheet: no $v"; exit 1; }; done
# The sheet as PDF: the table fits the page with every number on one line, none broken.
pdftotext -layout floods.pdf floods.txt
for v in 10000 40000 P=0.33% P=0.1% 10.65; do
  grep -qE "(^| )$v( |$)" floods.txt || { echo "sheet PDF: $v broken or missing"; exit 1; }
done
