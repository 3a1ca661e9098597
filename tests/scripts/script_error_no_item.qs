click Form1.Command7
choose ylzhF.Combo1 不存在的公式
