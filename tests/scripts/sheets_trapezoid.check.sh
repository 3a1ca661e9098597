# The PDF's text holds the inputs as typed, the intermediate values as the computation kept
# them and the result lines of the window; the Word file is a zip package, the HTML a page;
# the refused sheets wrote nothing.
set -e
pdftotext -layout sheet.pdf sheet.txt
for value in 0.025 0.001 1.5 1.23889999999988 8.49680981499895 9.4669174751719 \
  '水深h=1.239m' '流速=1.177m/s' '上口宽B=8.7m' '过水断面面积=8.5' '曼宁公式'; do
  grep -qF -- "$value" sheet.txt || { echo "missing $value"; exit 1; }
done
pdffonts sheet.pdf | grep -q 'yes'
[ "$(head -c 2 sheet.docx)" = PK ]
head -c 15 sheet.html | grep -q '<!DOCTYPE html>'
grep -q '<math' sheet.html
[ ! -e failed.pdf ] && [ ! -e changed.pdf ] && [ ! -e sheet.rtf ]
