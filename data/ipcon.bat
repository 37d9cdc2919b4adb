IP address  IP地址
subnet mask  子网掩码
default gateway  默认网关
DNS server  域名服务器
domain name  域名
router  路由器
switch  交换机
modem  调制解调器
network card  网卡
MAC address  物理地址，MAC地址
wireless network  无线网络
local area network (LAN)  局域网
wide area network (WAN)  广域网
bandwidth  带宽
firewall  防火墙
proxy server  代理服务器
port  端口
protocol  协议
packet  数据包
ping  测试网络是否连通
download  下载
upload  上传
browser  浏览器
website  网站
web page  网页
homepage  主页
link  链接
URL  网址
email address  电子邮件地址
attachment  附件
password  密码
username  用户名
log in  登录
log out  注销，退出登录
account  账户
server  服务器
client  客户端
host  主机
network cable  网线
connection  连接
disconnect  断开连接
hardware  硬件
software  软件
operating system  操作系统
keyboard  键盘
mouse  鼠标
monitor  显示器
hard disk  硬盘
memory  内存
CPU  中央处理器
file  文件
folder  文件夹
install  安装
uninstall  卸载
update  更新
virus  病毒
backup  备份
shortcut  快捷方式
desktop  桌面
settings  设置
restart  重新启动
shut down  关闭；关机
copy and paste  复制和粘贴
search engine  搜索引擎
DHCP  动态主机配置协议
encryption  加密
