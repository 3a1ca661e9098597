chmod 0444 readonly.txt
