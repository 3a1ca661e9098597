chmod 0444 readonly.txt
mkfifo pipe.txt
