look after  照顾
look for  寻找
look up  查阅(词典等)；抬头看
look forward to  期待，盼望
look out  当心，小心
look into  调查，研究
look down on  看不起
look up to  尊敬，仰慕
give up  放弃
give in  屈服，让步
give back  归还
give away  赠送；泄露
give out  分发；用尽
take off  脱下；(飞机)起飞
take up  开始从事；占用(时间、空间)
take after  (长相或性格)像(父母等)
take over  接管，接手
take care of  照顾；处理
take part in  参加
take place  发生；举行
take notes  记笔记
put on  穿上；上演
put off  推迟
put up with  忍受
put away  收起来，放好
put out  扑灭
put down  放下；写下
turn on  打开(电器等)
turn off  关掉(电器等)
turn up  调高(音量)；出现
turn down  调低(音量)；拒绝
turn into  变成
turn around  转身；好转
get up  起床
get on  上(车)；进展
get off  下(车)
get along with  与某人相处
get over  克服；从(疾病、伤心事)中恢复
get back  回来；取回
get rid of  摆脱，除掉
get through  通过；打通(电话)
get together  聚会，相聚
get used to  逐渐习惯于
get in touch with  与某人取得联系
come back  回来
come on  快点；加油
come up with  想出(主意、办法)
come across  偶然遇到
come true  实现，成真
come from  来自
come in  进来
go on  继续
go out  出去；(灯、火)熄灭
go over  复习；仔细检查
go through  经历；仔细查看
go ahead  开始吧；请便
go back  回去
go up  上升，上涨
go down  下降
go along with  赞同，附和
run out of  用完，耗尽
run into  偶然碰见；撞上
run away  逃跑
break down  出故障；(情绪)崩溃
break up  分手；打碎
break into  闯入
break out  (战争、疾病等)爆发
bring up  抚养；提出(话题)
bring back  带回；使回想起
bring about  导致，带来
call off  取消
call on  拜访；号召
call back  回电话
call for  需要；要求
carry on  继续进行
carry out  执行，实施
catch up with  赶上
check in  办理入住或登机手续
check out  结账离开；查看
cheer up  振作起来
clean up  打扫干净
cut down  砍倒；削减
cut off  切断
drop by  顺便拜访
drop out  退学；退出
eat out  在外面吃饭
fall behind  落后
fall asleep  睡着
figure out  弄明白；想出
fill in  填写；填补
fill out  填写(表格)
find out  查明，弄清楚
grow up  长大
hand in  上交
hang out  闲逛，一起玩
hang up  挂断电话
hold on  稍等；坚持住
hurry up  赶快
keep on  继续，坚持
keep up with  跟上
keep an eye on  留意，照看
let down  使失望
log in  登录
make up  编造；化妆；和好
make up one's mind  下定决心
make sure  确保，弄清楚
make friends with  与某人交朋友
make fun of  取笑
make progress  取得进步
make a difference  有影响，起作用
mix up  混淆，弄混
move on  继续前进；翻过这一页
pay back  偿还
pay attention to  注意
pick up  捡起；接人；(自然地)学会
point out  指出
pass away  去世
set up  建立；设立
set off  出发；引发
settle down  安定下来
show up  出现，露面
show off  炫耀
shut down  关闭；关机
sign up  报名，注册
stay up  熬夜
stand for  代表，象征
think over  仔细考虑
throw away  扔掉
try on  试穿
try out  试用
wake up  醒来；叫醒
warm up  热身；加热
work out  锻炼；解决；算出
write down  写下，记下
be good at  擅长
be interested in  对某事感兴趣
be afraid of  害怕
be proud of  以某人或某事为骄傲
be busy with  忙于
be full of  充满
be famous for  因某事而出名
be worried about  担心
be responsible for  对某事负责
be tired of  厌倦
be fond of  喜欢
be used to  已经习惯于
be about to  即将，正要
deal with  处理，应对
depend on  依靠；取决于
believe in  信任；相信某事存在
belong to  属于
agree with  同意(某人的意见)
apply for  申请
ask for  请求，要求
care about  关心，在乎
consist of  由……组成
focus on  集中于
insist on  坚持
rely on  依赖，依靠
suffer from  遭受；患(病)
wait for  等待
worry about  担心
at least  至少
at last  最后，终于
at once  立刻，马上
in time  及时
on time  准时
by accident  偶然
by mistake  错误地
in fact  事实上
in order to  为了
in front of  在……前面
instead of  代替，而不是
as soon as  一……就……
as well as  以及，还有
all of a sudden  突然
no longer  不再
on purpose  故意地
from now on  从现在起
first of all  首先
after all  毕竟
in the end  最后，最终
in a hurry  匆忙
on the other hand  另一方面
as a result  结果，因此
had better  最好
would rather  宁愿
used to  过去常常
sooner or later  迟早
more or less  或多或少
now and then  不时地
over and over again  一再地，反复地
out of order  出故障
take it easy  别着急，放轻松
have fun  玩得开心
lose weight  减肥
do one's best  尽力
