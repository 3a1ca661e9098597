# nothing left beside the files: no temporary file of the failed write
[ "$(ls -A | grep -v '^\.std' | sort | tr '\n' ' ')" = "big.txt bin ok.txt " ]
