<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>tintfolio::CharacterWindow</name>
    <message>
        <source>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <source>キャラクター</source>
        <translation>キャラクター</translation>
    </message>
    <message>
        <source>キャラクターを開く...</source>
        <translation>キャラクターを開く...</translation>
    </message>
    <message>
        <source>全体を表示</source>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>キャラクターの絵を保存...</source>
        <translation>キャラクターの絵を保存...</translation>
    </message>
    <message>
        <source>キャラクターの下塗りの絵を選ぶ</source>
        <translation>キャラクターの下塗りの絵を選ぶ</translation>
    </message>
    <message>
        <source>陰影の絵を選ぶ (なければキャンセル)</source>
        <translation>陰影の絵を選ぶ (なければキャンセル)</translation>
    </message>
    <message>
        <source>線画を選ぶ (なければキャンセル)</source>
        <translation>線画を選ぶ (なければキャンセル)</translation>
    </message>
    <message>
        <source>パーツをクリックして選び、パレットのカラーセットを選ぶと、そのパーツにカラーセットを割り当てます。</source>
        <translation>パーツをクリックして選び、パレットのカラーセットを選ぶと、そのパーツにカラーセットを割り当てます。</translation>
    </message>
    <message>
        <source>「キャラクターを開く...」で下塗りの絵 (パーツごとに一色、外は透明)、陰影の絵、線画を選びます。</source>
        <translation>「キャラクターを開く...」で下塗りの絵 (パーツごとに一色、外は透明)、陰影の絵、線画を選びます。</translation>
    </message>
    <message>
        <source>パーツ %1: カラーセット「%2」。パレットでカラーセットを選ぶと割り当てます。</source>
        <translation>パーツ %1: カラーセット「%2」。パレットでカラーセットを選ぶと割り当てます。</translation>
    </message>
    <message>
        <source>キャラクターの絵を保存</source>
        <translation>キャラクターの絵を保存</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
</context>
<context>
    <name>tintfolio::ColorSetCommands</name>
    <message>
        <source>パレットファイルに保存できない文字を「%1」に置き換えました: %2</source>
        <translation>パレットファイルに保存できない文字を「%1」に置き換えました: %2</translation>
    </message>
</context>
<context>
    <name>tintfolio::ColorSetNameEdit</name>
    <message>
        <source>カスタムカラー</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>追加するカラーセットの名前</source>
        <translation>追加するカラーセットの名前</translation>
    </message>
    <message>
        <source>パレットファイルに保存できない文字: %1 (追加すると「%2」になります)</source>
        <translation>パレットファイルに保存できない文字: %1 (追加すると「%2」になります)</translation>
    </message>
</context>
<context>
    <name>tintfolio::ColorSwatch</name>
    <message>
        <source>コピー</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>L* %1, Lr (OKLab) %2, 輝度 %3</source>
        <translation>L* %1, Lr (OKLab) %2, 輝度 %3</translation>
    </message>
    <message>
        <source>Krita の色を取る</source>
        <translation>Krita の色を取る</translation>
    </message>
    <message>
        <source>Krita で使う</source>
        <translation>Krita で使う</translation>
    </message>
</context>
<context>
    <name>tintfolio::CommandLine</name>
    <message>
        <source>イラストのための三階調カラーパレットエディタ</source>
        <translation>イラストのための三階調カラーパレットエディタ</translation>
    </message>
    <message>
        <source>開くパレットファイル</source>
        <translation>開くパレットファイル</translation>
    </message>
    <message>
        <source>使い方は %1 --help で表示されます。</source>
        <translation>使い方は %1 --help で表示されます。</translation>
    </message>
    <message>
        <source>開けるパレットファイルは一つだけです。</source>
        <translation>開けるパレットファイルは一つだけです。</translation>
    </message>
    <message>
        <source>使い方を表示して終了する</source>
        <translation>使い方を表示して終了する</translation>
    </message>
    <message>
        <source>バージョンを表示して終了する</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
</context>
<context>
    <name>tintfolio::EditHistory</name>
    <message>
        <source>表面の輝度の変更</source>
        <translation>表面の輝度の変更</translation>
    </message>
    <message>
        <source>表面の色相の変更</source>
        <translation>表面の色相の変更</translation>
    </message>
    <message>
        <source>表面の彩度の変更</source>
        <translation>表面の彩度の変更</translation>
    </message>
    <message>
        <source>影の輝度の変更</source>
        <translation>影の輝度の変更</translation>
    </message>
    <message>
        <source>影の色相の変更</source>
        <translation>影の色相の変更</translation>
    </message>
    <message>
        <source>影の彩度の変更</source>
        <translation>影の彩度の変更</translation>
    </message>
    <message>
        <source>陰の輝度の変更</source>
        <translation>陰の輝度の変更</translation>
    </message>
    <message>
        <source>陰の色相の変更</source>
        <translation>陰の色相の変更</translation>
    </message>
    <message>
        <source>陰の彩度の変更</source>
        <translation>陰の彩度の変更</translation>
    </message>
    <message>
        <source>重みプリセットの適用</source>
        <translation>重みプリセットの適用</translation>
    </message>
    <message>
        <source>ホイールでの色の変更</source>
        <translation>ホイールでの色の変更</translation>
    </message>
    <message>
        <source>配色スロットの選択</source>
        <translation>配色スロットの選択</translation>
    </message>
    <message>
        <source>カラーセットの呼び出し</source>
        <translation>カラーセットの呼び出し</translation>
    </message>
    <message>
        <source>表面の色の取得</source>
        <translation>表面の色の取得</translation>
    </message>
    <message>
        <source>影の色の取得</source>
        <translation>影の色の取得</translation>
    </message>
    <message>
        <source>陰の色の取得</source>
        <translation>陰の色の取得</translation>
    </message>
    <message>
        <source>プレビュー背景色の取得</source>
        <translation>プレビュー背景色の取得</translation>
    </message>
    <message>
        <source>プレビュー背景を白に戻す</source>
        <translation>プレビュー背景を白に戻す</translation>
    </message>
    <message>
        <source>カラーセットの追加</source>
        <translation>カラーセットの追加</translation>
    </message>
    <message>
        <source>カラーセットの削除</source>
        <translation>カラーセットの削除</translation>
    </message>
    <message>
        <source>カラーセットを上へ移動</source>
        <translation>カラーセットを上へ移動</translation>
    </message>
    <message>
        <source>カラーセットを下へ移動</source>
        <translation>カラーセットを下へ移動</translation>
    </message>
    <message>
        <source>インポート</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>表面の色の貼り付け</source>
        <translation>表面の色の貼り付け</translation>
    </message>
    <message>
        <source>影の色の貼り付け</source>
        <translation>影の色の貼り付け</translation>
    </message>
    <message>
        <source>陰の色の貼り付け</source>
        <translation>陰の色の貼り付け</translation>
    </message>
    <message>
        <source>カラーセットの名前の変更</source>
        <translation>カラーセットの名前の変更</translation>
    </message>
    <message>
        <source>カラーセットの複製</source>
        <translation>カラーセットの複製</translation>
    </message>
    <message>
        <source>表面の色の入力</source>
        <translation>表面の色の入力</translation>
    </message>
    <message>
        <source>影の色の入力</source>
        <translation>影の色の入力</translation>
    </message>
    <message>
        <source>陰の色の入力</source>
        <translation>陰の色の入力</translation>
    </message>
    <message>
        <source>明るさの基準の変更</source>
        <translation>明るさの基準の変更</translation>
    </message>
    <message>
        <source>Krita の色を表面に</source>
        <translation>Krita の色を表面に</translation>
    </message>
    <message>
        <source>Krita の色を影に</source>
        <translation>Krita の色を影に</translation>
    </message>
    <message>
        <source>Krita の色を陰に</source>
        <translation>Krita の色を陰に</translation>
    </message>
    <message>
        <source>パーツへのカラーセットの割り当て</source>
        <translation>パーツへのカラーセットの割り当て</translation>
    </message>
</context>
<context>
    <name>tintfolio::HelpCommands</name>
    <message>
        <source>Tintfolioについて</source>
        <translation>Tintfolioについて</translation>
    </message>
    <message>
        <source>キーボードショートカット</source>
        <translation>キーボードショートカット</translation>
    </message>
</context>
<context>
    <name>tintfolio::HelpTexts</name>
    <message>
        <source>次の / 前のコントロールへ</source>
        <translation>次の / 前のコントロールへ</translation>
    </message>
    <message>
        <source>スライダー: 1目盛り動かす</source>
        <translation>スライダー: 1目盛り動かす</translation>
    </message>
    <message>
        <source>スライダー: 10目盛り動かす</source>
        <translation>スライダー: 10目盛り動かす</translation>
    </message>
    <message>
        <source>スライダー: 端へ</source>
        <translation>スライダー: 端へ</translation>
    </message>
    <message>
        <source>スライダー: 数値を入力</source>
        <translation>スライダー: 数値を入力</translation>
    </message>
    <message>
        <source>カラーホイール: 表面 / 影 / 陰の色を選ぶ</source>
        <translation>カラーホイール: 表面 / 影 / 陰の色を選ぶ</translation>
    </message>
    <message>
        <source>パレット一覧: 名前の変更</source>
        <translation>パレット一覧: 名前の変更</translation>
    </message>
    <message>
        <source>カラーホイール: 表面の色相を1目盛り動かす</source>
        <translation>カラーホイール: 表面の色相を1目盛り動かす</translation>
    </message>
    <message>
        <source>カラーホイール: 表面の彩度を1 / 10目盛り動かす</source>
        <translation>カラーホイール: 表面の彩度を1 / 10目盛り動かす</translation>
    </message>
    <message>
        <source>参照画像: 表面 / 影 / 陰 / プレビュー背景の色を取る</source>
        <translation>参照画像: 表面 / 影 / 陰 / プレビュー背景の色を取る</translation>
    </message>
    <message>
        <source>参照画像: 拡大 / 縮小 / 全体を表示</source>
        <translation>参照画像: 拡大 / 縮小 / 全体を表示</translation>
    </message>
    <message>
        <source>参照画像: 移動</source>
        <translation>参照画像: 移動</translation>
    </message>
</context>
<context>
    <name>tintfolio::HowItWorksDialog</name>
    <message>
        <source>使い方</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>表面</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>影</source>
        <translation>影</translation>
    </message>
    <message>
        <source>陰</source>
        <translation>陰</translation>
    </message>
    <message>
        <source>輝度</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>色相</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>3つの色調</source>
        <translation>3つの色調</translation>
    </message>
    <message>
        <source>カラーセットは、塗りの明るいところの「表面」、その影の「影」、影の中のさらに暗い「陰」の3つの色調でできています。3つの色を直接選ぶのではなく、9つの数値で決めます。</source>
        <translation>カラーセットは、塗りの明るいところの「表面」、その影の「影」、影の中のさらに暗い「陰」の3つの色調でできています。3つの色を直接選ぶのではなく、9つの数値で決めます。</translation>
    </message>
    <message>
        <source>各色調について、指定した輝度 (0.3 R + 0.59 G + 0.11 B) をちょうど持つ色のうち、指定した色相と彩度にいちばん近い色を探します。見本の下の灰色がその輝度です。色調は色見本とプレビューの球に表示されます。</source>
        <translation>各色調について、指定した輝度 (0.3 R + 0.59 G + 0.11 B) をちょうど持つ色のうち、指定した色相と彩度にいちばん近い色を探します。見本の下の灰色がその輝度です。色調は色見本とプレビューの球に表示されます。</translation>
    </message>
    <message>
        <source>9つの数値</source>
        <translation>9つの数値</translation>
    </message>
    <message>
        <source>0〜100%</source>
        <translation>0〜100%</translation>
    </message>
    <message>
        <source>0〜360°</source>
        <translation>0〜360°</translation>
    </message>
    <message>
        <source>表面の輝度に対する割合</source>
        <translation>表面の輝度に対する割合</translation>
    </message>
    <message>
        <source>表面の色相からのずれ (±180°)</source>
        <translation>表面の色相からのずれ (±180°)</translation>
    </message>
    <message>
        <source>表面の彩度からのずれ (±100%)</source>
        <translation>表面の彩度からのずれ (±100%)</translation>
    </message>
    <message>
        <source>影の輝度に対する割合</source>
        <translation>影の輝度に対する割合</translation>
    </message>
    <message>
        <source>影の色相からのずれ (±180°)</source>
        <translation>影の色相からのずれ (±180°)</translation>
    </message>
    <message>
        <source>影の彩度からのずれ (±100%)</source>
        <translation>影の彩度からのずれ (±100%)</translation>
    </message>
    <message>
        <source>影と陰の輝度の割合は、スライダーには暗くなる分として表示されます (割合 75% なら -25.00%)。数値はスライダー、カラーホイール、画面や参照画像からのピックで変えられます。</source>
        <translation>影と陰の輝度の割合は、スライダーには暗くなる分として表示されます (割合 75% なら -25.00%)。数値はスライダー、カラーホイール、画面や参照画像からのピックで変えられます。</translation>
    </message>
    <message>
        <source>重みプリセット</source>
        <translation>重みプリセット</translation>
    </message>
    <message>
        <source>重みプリセットは、影と陰の輝度の割合をよく使う組み合わせで一度に設定します。見本の2つの灰色は、白い表面に対する影と陰の明るさです。色相と彩度は変わりません。影か陰の輝度のスライダーを押すと「カスタム」に戻ります。</source>
        <translation>重みプリセットは、影と陰の輝度の割合をよく使う組み合わせで一度に設定します。見本の2つの灰色は、白い表面に対する影と陰の明るさです。色相と彩度は変わりません。影か陰の輝度のスライダーを押すと「カスタム」に戻ります。</translation>
    </message>
    <message>
        <source>配色スロット</source>
        <translation>配色スロット</translation>
    </message>
    <message>
        <source>配色パレットの6つの列がスロットです。編集中の色調はいつも印の付いたスロットに書き込まれるので、6つの組み合わせを並べて比べられます。列をクリックするとそのスロットが選ばれ、その数値が呼び出されます。スロットはパレットファイル (.tfp) に保存されます。</source>
        <translation>配色パレットの6つの列がスロットです。編集中の色調はいつも印の付いたスロットに書き込まれるので、6つの組み合わせを並べて比べられます。列をクリックするとそのスロットが選ばれ、その数値が呼び出されます。スロットはパレットファイル (.tfp) に保存されます。</translation>
    </message>
    <message>
        <source>残したいカラーセットは名前を付けてパレット一覧に追加します (Ins、または名前欄で Enter)。一覧の項目をクリックすると編集に呼び出されます。パレットファイルに保存できない文字は名前欄で印が付き、追加すると「?」になります。</source>
        <translation>残したいカラーセットは名前を付けてパレット一覧に追加します (Ins、または名前欄で Enter)。一覧の項目をクリックすると編集に呼び出されます。パレットファイルに保存できない文字は名前欄で印が付き、追加すると「?」になります。</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>明るさの基準</source>
        <translation>明るさの基準</translation>
    </message>
    <message>
        <source>輝度 (従来) は鮮やかな色ほど明るく見積もるので、同じ割合で暗くしても色相によって見た目の暗くなり方が違います。カラーセットごとに「明るさの基準」を OKLab か CIE L* にすると、輝度の代わりに見た目の明るさを合わせ、同じ光がどの色も同じだけ暗くします。「明度で見る」は色調をその明るさの灰色で表示します。</source>
        <translation>輝度 (従来) は鮮やかな色ほど明るく見積もるので、同じ割合で暗くしても色相によって見た目の暗くなり方が違います。カラーセットごとに「明るさの基準」を OKLab か CIE L* にすると、輝度の代わりに見た目の明るさを合わせ、同じ光がどの色も同じだけ暗くします。「明度で見る」は色調をその明るさの灰色で表示します。</translation>
    </message>
</context>
<context>
    <name>tintfolio::KritaLinkCommands</name>
    <message>
        <source>Tintfolio のプラグインを %1 に入れました。</source>
        <translation>Tintfolio のプラグインを %1 に入れました。</translation>
    </message>
    <message>
        <source>Tintfolio のプラグインを %1 から外しました。</source>
        <translation>Tintfolio のプラグインを %1 から外しました。</translation>
    </message>
</context>
<context>
    <name>tintfolio::LightnessModelBox</name>
    <message>
        <source>輝度 (従来)</source>
        <translation>輝度 (従来)</translation>
    </message>
</context>
<context>
    <name>tintfolio::MainWindow</name>
    <message>
        <source>輝度値の設定</source>
        <translation>輝度値の設定</translation>
    </message>
    <message>
        <source>重みプリセット :</source>
        <translation>重みプリセット :</translation>
    </message>
    <message>
        <source>表面</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>+影</source>
        <translation>+影</translation>
    </message>
    <message>
        <source>+陰</source>
        <translation>+陰</translation>
    </message>
    <message>
        <source>カラー設定</source>
        <translation>カラー設定</translation>
    </message>
    <message>
        <source>影</source>
        <translation>影</translation>
    </message>
    <message>
        <source>陰</source>
        <translation>陰</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>グラデーション</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>名前:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>配色パレット</source>
        <translation>配色パレット</translation>
    </message>
    <message>
        <source>パレット(&amp;F)</source>
        <translation>パレット(&amp;F)</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>新規作成(&amp;N)</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>エクスポート(&amp;E)...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>前回の作業を復元(&amp;R)</source>
        <translation>前回の作業を復元(&amp;R)</translation>
    </message>
    <message>
        <source>カラーセットの削除(&amp;D)</source>
        <translation>カラーセットの削除(&amp;D)</translation>
    </message>
    <message>
        <source>カラーセットの整頓(&amp;M)</source>
        <translation>カラーセットの整頓(&amp;M)</translation>
    </message>
    <message>
        <source>上へ移動(&amp;U)</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>下へ移動(&amp;D)</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>編集(&amp;D)</source>
        <translation>編集(&amp;D)</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>その他(&amp;E)</source>
        <translation>その他(&amp;E)</translation>
    </message>
    <message>
        <source>マウスカーソル下の色をプレビュー背景色に</source>
        <translation>マウスカーソル下の色をプレビュー背景色に</translation>
    </message>
    <message>
        <source>プレビュー背景を白に戻す</source>
        <translation>プレビュー背景を白に戻す</translation>
    </message>
    <message>
        <source>プレビューオプションの反転</source>
        <translation>プレビューオプションの反転</translation>
    </message>
    <message>
        <source>マウスカーソル下の色を表面に設定</source>
        <translation>マウスカーソル下の色を表面に設定</translation>
    </message>
    <message>
        <source>マウスカーソル下の色を影に設定</source>
        <translation>マウスカーソル下の色を影に設定</translation>
    </message>
    <message>
        <source>マウスカーソル下の色を陰に設定</source>
        <translation>マウスカーソル下の色を陰に設定</translation>
    </message>
    <message>
        <source>色のコピー(&amp;C)</source>
        <translation>色のコピー(&amp;C)</translation>
    </message>
    <message>
        <source>表面に色を貼り付け(&amp;P)</source>
        <translation>表面に色を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>画面から色を取得:</source>
        <translation>画面から色を取得:</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Tintfolioについて</source>
        <translation>Tintfolioについて</translation>
    </message>
    <message>
        <source>キーボードショートカット</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>表面の輝度</source>
        <translation>表面の輝度</translation>
    </message>
    <message>
        <source>表面の色相</source>
        <translation>表面の色相</translation>
    </message>
    <message>
        <source>表面の彩度</source>
        <translation>表面の彩度</translation>
    </message>
    <message>
        <source>影の輝度の比</source>
        <translation>影の輝度の比</translation>
    </message>
    <message>
        <source>影の色相差</source>
        <translation>影の色相差</translation>
    </message>
    <message>
        <source>影の彩度差</source>
        <translation>影の彩度差</translation>
    </message>
    <message>
        <source>陰の輝度の比</source>
        <translation>陰の輝度の比</translation>
    </message>
    <message>
        <source>陰の色相差</source>
        <translation>陰の色相差</translation>
    </message>
    <message>
        <source>陰の彩度差</source>
        <translation>陰の彩度差</translation>
    </message>
    <message>
        <source>メモリが足りないため、操作を完了できませんでした。</source>
        <translation>メモリが足りないため、操作を完了できませんでした。</translation>
    </message>
    <message>
        <source>インポート(&amp;I)...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>参照画像を開く(&amp;R)...</source>
        <translation>参照画像を開く(&amp;R)...</translation>
    </message>
    <message>
        <source>参照画像を閉じる(&amp;C)</source>
        <translation>参照画像を閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>この画像から色を取り出す(&amp;E)...</source>
        <translation>この画像から色を取り出す(&amp;E)...</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>全体を表示</source>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>送る(&amp;T)</source>
        <translation>送る(&amp;T)</translation>
    </message>
    <message>
        <source>プレビューの絵を選ぶ(&amp;P)...</source>
        <translation>プレビューの絵を選ぶ(&amp;P)...</translation>
    </message>
    <message>
        <source>線画を選ぶ(&amp;L)...</source>
        <translation>線画を選ぶ(&amp;L)...</translation>
    </message>
    <message>
        <source>布のひだ(&amp;O)</source>
        <translation>布のひだ(&amp;O)</translation>
    </message>
    <message>
        <source>顔と髪(&amp;F)</source>
        <translation>顔と髪(&amp;F)</translation>
    </message>
    <message>
        <source>球に戻す</source>
        <translation>球に戻す</translation>
    </message>
    <message>
        <source>パレットシートを保存(&amp;H)...</source>
        <translation>パレットシートを保存(&amp;H)...</translation>
    </message>
    <message>
        <source>色覚シミュレーション</source>
        <translation>色覚シミュレーション</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>P型</source>
        <translation>P型</translation>
    </message>
    <message>
        <source>D型</source>
        <translation>D型</translation>
    </message>
    <message>
        <source>T型</source>
        <translation>T型</translation>
    </message>
    <message>
        <source>しきい値</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>ピックした色にできるだけ合わせる</source>
        <translation>ピックした色にできるだけ合わせる</translation>
    </message>
    <message>
        <source>カラーセットの追加(&amp;C)</source>
        <translation>カラーセットの追加(&amp;C)</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>もう一度エクスポート(&amp;G)</source>
        <translation>もう一度エクスポート(&amp;G)</translation>
    </message>
    <message>
        <source>使い方(&amp;H)</source>
        <translation>使い方(&amp;H)</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Shift+クリック</source>
        <translation>Shift+クリック</translation>
    </message>
    <message>
        <source>Ctrl+クリック</source>
        <translation>Ctrl+クリック</translation>
    </message>
    <message>
        <source>明度で見る(&amp;V)</source>
        <translation>明度で見る(&amp;V)</translation>
    </message>
    <message>
        <source>明るさの基準 :</source>
        <translation>明るさの基準 :</translation>
    </message>
    <message>
        <source>キャラクターを開く(&amp;A)...</source>
        <translation>キャラクターを開く(&amp;A)...</translation>
    </message>
    <message>
        <source>Krita の色を表面に(&amp;K)</source>
        <translation>Krita の色を表面に(&amp;K)</translation>
    </message>
    <message>
        <source>表面を Krita で使う(&amp;I)</source>
        <translation>表面を Krita で使う(&amp;I)</translation>
    </message>
    <message>
        <source>Krita にプラグインを入れる</source>
        <translation>Krita にプラグインを入れる</translation>
    </message>
    <message>
        <source>Krita からプラグインを外す</source>
        <translation>Krita からプラグインを外す</translation>
    </message>
    <message>
        <source>未保存の変更あり</source>
        <translation>未保存の変更あり</translation>
    </message>
</context>
<context>
    <name>tintfolio::PaletteFileCommands</name>
    <message>
        <source>ファイル &quot;%1&quot; は保存できません。拡張子が %2 のどれでもありません。</source>
        <translation>ファイル &quot;%1&quot; は保存できません。拡張子が %2 のどれでもありません。</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the extensions</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>エクスポート</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>パレットの内容は変更されています。変更を保存しますか？</source>
        <translation>パレットの内容は変更されています。変更を保存しますか？</translation>
    </message>
    <message>
        <source>保存確認</source>
        <translation>保存確認</translation>
    </message>
    <message>
        <source>カラーセットの数値は .tfp ファイルにしか保存されません。&quot;%1&quot; には色だけが保存されています。パレットを .tfp で保存しますか？</source>
        <translation>カラーセットの数値は .tfp ファイルにしか保存されません。&quot;%1&quot; には色だけが保存されています。パレットを .tfp で保存しますか？</translation>
    </message>
    <message>
        <source>.tfpで保存</source>
        <translation>.tfpで保存</translation>
    </message>
    <message>
        <source>このパレットはまだエクスポートされていません。先に「エクスポート」でファイルと種類を選んでください。</source>
        <translation>このパレットはまだエクスポートされていません。先に「エクスポート」でファイルと種類を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 に保存されていて、復元した作業が記録された %3 より新しくなっています。復元した作業で置き換えますか？</source>
        <translation>&quot;%1&quot; は %2 に保存されていて、復元した作業が記録された %3 より新しくなっています。復元した作業で置き換えますか？</translation>
    </message>
    <message>
        <source>開きました: %1</source>
        <translation>開きました: %1</translation>
    </message>
    <message>
        <source>エクスポートしました: %1</source>
        <translation>エクスポートしました: %1</translation>
    </message>
    <message>
        <source>保存しました: %1</source>
        <translation>保存しました: %1</translation>
    </message>
</context>
<context>
    <name>tintfolio::PaletteImport</name>
    <message>
        <source>読み込めるすべてのパレット (%1)</source>
        <translation>読み込めるすべてのパレット (%1)</translation>
    </message>
    <message>
        <source>インポート</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>読み込んだファイルに色がありませんでした。</source>
        <translation>読み込んだファイルに色がありませんでした。</translation>
    </message>
    <message>
        <source>パレットを読み込んでいます...</source>
        <translation>パレットを読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>tintfolio::PaletteListView</name>
    <message>
        <source>名前は %1 バイトまでです。</source>
        <translation>名前は %1 バイトまでです。</translation>
    </message>
    <message>
        <source>この文字はパレットファイルに保存できません。</source>
        <translation>この文字はパレットファイルに保存できません。</translation>
    </message>
</context>
<context>
    <name>tintfolio::PalettePanel</name>
    <message>
        <source>カラーセット: クリックで呼び出し, F2 またはダブルクリックで名前の変更, 右クリックでメニュー</source>
        <translation>カラーセット: クリックで呼び出し, F2 またはダブルクリックで名前の変更, 右クリックでメニュー</translation>
    </message>
</context>
<context>
    <name>tintfolio::PickedColor</name>
    <message>
        <source>画面から表面の色を取りました: %1</source>
        <translation>画面から表面の色を取りました: %1</translation>
    </message>
    <message>
        <source>参照画像から表面の色を取りました: %1</source>
        <translation>参照画像から表面の色を取りました: %1</translation>
    </message>
    <message>
        <source>画面から影の色を取りました: %1</source>
        <translation>画面から影の色を取りました: %1</translation>
    </message>
    <message>
        <source>参照画像から影の色を取りました: %1</source>
        <translation>参照画像から影の色を取りました: %1</translation>
    </message>
    <message>
        <source>画面から陰の色を取りました: %1</source>
        <translation>画面から陰の色を取りました: %1</translation>
    </message>
    <message>
        <source>参照画像から陰の色を取りました: %1</source>
        <translation>参照画像から陰の色を取りました: %1</translation>
    </message>
    <message>
        <source>画面からプレビュー背景の色を取りました: %1</source>
        <translation>画面からプレビュー背景の色を取りました: %1</translation>
    </message>
    <message>
        <source>参照画像からプレビュー背景の色を取りました: %1</source>
        <translation>参照画像からプレビュー背景の色を取りました: %1</translation>
    </message>
</context>
<context>
    <name>tintfolio::PreviewPanel</name>
    <message>
        <source>カラーで表示</source>
        <translation>カラーで表示</translation>
    </message>
    <message>
        <source>グラデーションで表示</source>
        <translation>グラデーションで表示</translation>
    </message>
    <message>
        <source>プレビュー: マウスカーソル下の色を背景色に</source>
        <translation>プレビュー: マウスカーソル下の色を背景色に</translation>
    </message>
    <message>
        <source>%1の見え方</source>
        <translation>%1の見え方</translation>
    </message>
    <message>
        <source>これより明るいところが影 (0〜255)</source>
        <translation>これより明るいところが影 (0〜255)</translation>
    </message>
    <message>
        <source>これより明るいところが表面 (0〜255)</source>
        <translation>これより明るいところが表面 (0〜255)</translation>
    </message>
</context>
<context>
    <name>tintfolio::PreviewPictureCommands</name>
    <message>
        <source>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <source>プレビューの絵を選ぶ</source>
        <translation>プレビューの絵を選ぶ</translation>
    </message>
    <message>
        <source>線画を選ぶ</source>
        <translation>線画を選ぶ</translation>
    </message>
    <message>
        <source>パレットシートを保存</source>
        <translation>パレットシートを保存</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>パレットシートを保存しました: %1</source>
        <translation>パレットシートを保存しました: %1</translation>
    </message>
</context>
<context>
    <name>tintfolio::RecoveryBar</name>
    <message>
        <source>復元</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>破棄</translation>
    </message>
</context>
<context>
    <name>tintfolio::RecoveryStore</name>
    <message>
        <source>前回の作業の記録が壊れています (%1)。</source>
        <translation>前回の作業の記録が壊れています (%1)。</translation>
    </message>
</context>
<context>
    <name>tintfolio::ReferencePanel</name>
    <message>
        <source>1画素</source>
        <translation>1画素</translation>
    </message>
    <message>
        <source>3×3の平均</source>
        <translation>3×3の平均</translation>
    </message>
    <message>
        <source>5×5の平均</source>
        <translation>5×5の平均</translation>
    </message>
    <message>
        <source>画像全体が見えるように表示</source>
        <translation>画像全体が見えるように表示</translation>
    </message>
    <message>
        <source>クリックで取る色: 1画素か、周りの画素の平均か</source>
        <translation>クリックで取る色: 1画素か、周りの画素の平均か</translation>
    </message>
    <message>
        <source>クリック: 表面 / Shift+クリック: 影 / Ctrl+クリック: 陰 / Alt+クリック: プレビュー背景
ホイール: 拡大・縮小 / 中ボタンかSpaceを押しながらドラッグ: 移動 / + − 0: 拡大・縮小・全体</source>
        <translation>クリック: 表面 / Shift+クリック: 影 / Ctrl+クリック: 陰 / Alt+クリック: プレビュー背景
ホイール: 拡大・縮小 / 中ボタンかSpaceを押しながらドラッグ: 移動 / + − 0: 拡大・縮小・全体</translation>
    </message>
    <message>
        <source>参照画像</source>
        <translation>参照画像</translation>
    </message>
</context>
<context>
    <name>tintfolio::ReferencePictureCommands</name>
    <message>
        <source>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>参照画像を開く</source>
        <translation>参照画像を開く</translation>
    </message>
    <message>
        <source>この画像から色を取り出す</source>
        <translation>この画像から色を取り出す</translation>
    </message>
    <message>
        <source>取り出す色の数 (%1〜%2):</source>
        <translation>取り出す色の数 (%1〜%2):</translation>
    </message>
    <message>
        <source>取り出す色の数は %1 から %2 までです。</source>
        <translation>取り出す色の数は %1 から %2 までです。</translation>
    </message>
    <message>
        <source>画像 &quot;%1&quot; から取り出せる色がありません: すべての画素が完全に透明です。</source>
        <translation>画像 &quot;%1&quot; から取り出せる色がありません: すべての画素が完全に透明です。</translation>
    </message>
    <message>
        <source>画像 &quot;%1&quot; から取り出せた色は %2 色で、指定の %3 色より少なくなりました。</source>
        <translation>画像 &quot;%1&quot; から取り出せた色は %2 色で、指定の %3 色より少なくなりました。</translation>
    </message>
    <message>
        <source>画像 %1 から %2 色を取り出し、カラーセットとして追加しました</source>
        <translation>画像 %1 から %2 色を取り出し、カラーセットとして追加しました</translation>
    </message>
</context>
<context>
    <name>tintfolio::SchemePanel</name>
    <message>
        <source>配色スロット: クリックで選ぶ</source>
        <translation>配色スロット: クリックで選ぶ</translation>
    </message>
</context>
<context>
    <name>tintfolio::ScreenPickCommands</name>
    <message>
        <source>画面の色を読み取れません。</source>
        <translation>画面の色を読み取れません。</translation>
    </message>
    <message>
        <source>クリックの後、画面のどこかをクリックしてその色を取得 (Esc: 取り消し)</source>
        <translation>クリックの後、画面のどこかをクリックしてその色を取得 (Esc: 取り消し)</translation>
    </message>
</context>
<context>
    <name>tintfolio::SendCommands</name>
    <message>
        <source>ペイントソフトが見つかりません</source>
        <translation>ペイントソフトが見つかりません</translation>
    </message>
    <message>
        <source>%1 で常に最新に保つ</source>
        <translation>%1 で常に最新に保つ</translation>
    </message>
    <message>
        <source>%1 ではもう最新に保ちません</source>
        <translation>%1 ではもう最新に保ちません</translation>
    </message>
    <message>
        <source>次のファイルは Tintfolio がこのパレットから書いたものではありません。置き換えますか？
%1</source>
        <translation>次のファイルは Tintfolio がこのパレットから書いたものではありません。置き換えますか？
%1</translation>
    </message>
    <message>
        <source>送る</source>
        <translation>送る</translation>
    </message>
    <message>
        <source>%1 へ送りました: %2。%3</source>
        <translation>%1 へ送りました: %2。%3</translation>
    </message>
    <message>
        <source>%1 へは送りませんでした。%2</source>
        <translation>%1 へは送りませんでした。%2</translation>
    </message>
    <message>
        <source>保存して、%1 のパレットも更新しました</source>
        <translation>保存して、%1 のパレットも更新しました</translation>
    </message>
    <message>
        <source>パレットは保存しましたが、次の送り先は更新できませんでした。
%1</source>
        <translation>パレットは保存しましたが、次の送り先は更新できませんでした。
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 で常に最新に保たれています。&quot;%3&quot; も同じように保ちますか？</source>
        <translation>&quot;%1&quot; は %2 で常に最新に保たれています。&quot;%3&quot; も同じように保ちますか？</translation>
    </message>
    <message>
        <source>常に最新に保つ</source>
        <translation>常に最新に保つ</translation>
    </message>
</context>
<context>
    <name>tintfolio::SessionRecovery</name>
    <message>
        <source>前回保存されなかった作業があります (%1, %2)</source>
        <translation>前回保存されなかった作業があります (%1, %2)</translation>
    </message>
    <message>
        <source>作業の記録を保存できなかったため、保存しない変更は失われます: %1</source>
        <translation>作業の記録を保存できなかったため、保存しない変更は失われます: %1</translation>
    </message>
    <message>
        <source>作業の記録を保存できません: %1</source>
        <translation>作業の記録を保存できません: %1</translation>
    </message>
    <message>
        <source>%1 の作業の記録は壊れているため復元できません。%2 として残してあります。</source>
        <translation>%1 の作業の記録は壊れているため復元できません。%2 として残してあります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 に保存されていて、この作業が記録された %3 より新しくなっています。この作業を復元しますか？ 保存すると、新しいほうのファイルを置き換えます。</source>
        <translation>&quot;%1&quot; は %2 に保存されていて、この作業が記録された %3 より新しくなっています。この作業を復元しますか？ 保存すると、新しいほうのファイルを置き換えます。</translation>
    </message>
    <message>
        <source>前回の作業を復元</source>
        <translation>前回の作業を復元</translation>
    </message>
    <message>
        <source>前回保存されなかった作業を復元しました: %1</source>
        <translation>前回保存されなかった作業を復元しました: %1</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneClipboard</name>
    <message>
        <source>クリップボードに色がありません（#RRGGBB、RRGGBB、rgb(r, g, b) の形で読めます）。</source>
        <translation>クリップボードに色がありません（#RRGGBB、RRGGBB、rgb(r, g, b) の形で読めます）。</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneClipboardCommands</name>
    <message>
        <source>表面・影・陰の色</source>
        <translation>表面・影・陰の色</translation>
    </message>
    <message>
        <source>%1、そのままの色です</source>
        <translation>%1、そのままの色です</translation>
    </message>
    <message>
        <source>%1 → %2、グリッドで最も近い色です</source>
        <translation>%1 → %2、グリッドで最も近い色です</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneColorField</name>
    <message>
        <source>色は #RRGGBB、RRGGBB、rgb(r, g, b) の形で入力してください。</source>
        <translation>色は #RRGGBB、RRGGBB、rgb(r, g, b) の形で入力してください。</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneControls</name>
    <message>
        <source>←→: 1目盛り, PgUp/PgDown: 10目盛り, Home/End: 端, Enter: 数値入力</source>
        <translation>←→: 1目盛り, PgUp/PgDown: 10目盛り, Home/End: 端, Enter: 数値入力</translation>
    </message>
    <message>
        <source>重みプリセット: 影と陰の輝度の比を選ぶ</source>
        <translation>重みプリセット: 影と陰の輝度の比を選ぶ</translation>
    </message>
    <message>
        <source>カラーホイール表示</source>
        <translation>カラーホイール表示</translation>
    </message>
    <message>
        <source>スライダー表示</source>
        <translation>スライダー表示</translation>
    </message>
    <message>
        <source>クリック: 表面, Shift+クリック: 影, Ctrl+クリック: 陰の色を選ぶ</source>
        <translation>クリック: 表面, Shift+クリック: 影, Ctrl+クリック: 陰の色を選ぶ</translation>
    </message>
    <message>
        <source>←→・ホイール: 表面の色相, ↑↓: 表面の彩度, PgUp/PgDown: 彩度を10目盛り</source>
        <translation>←→・ホイール: 表面の色相, ↑↓: 表面の彩度, PgUp/PgDown: 彩度を10目盛り</translation>
    </message>
    <message>
        <source>%1の色 (#RRGGBB、RRGGBB、rgb(r, g, b) を入力して Enter: グリッドで最も近い色に)</source>
        <translation>%1の色 (#RRGGBB、RRGGBB、rgb(r, g, b) を入力して Enter: グリッドで最も近い色に)</translation>
    </message>
    <message>
        <source>色合わせで揃える明るさ: 輝度 (従来) は鮮やかな色を明るく見積もり、OKLab と CIE L* は見た目の明るさに揃える</source>
        <translation>色合わせで揃える明るさ: 輝度 (従来) は鮮やかな色を明るく見積もり、OKLab と CIE L* は見た目の明るさに揃える</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneSlider</name>
    <message>
        <source>%1 から %2 までの数を入力してください。</source>
        <translation>%1 から %2 までの数を入力してください。</translation>
    </message>
</context>
<context>
    <name>tintfolio::WeightPresetBox</name>
    <message>
        <source>カスタム</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>軽く</source>
        <translation>軽く</translation>
    </message>
    <message>
        <source>軽く(ギャルゲ調肌A)</source>
        <translation>軽く(ギャルゲ調肌A)</translation>
    </message>
    <message>
        <source>軽く(ギャルゲ調肌B)</source>
        <translation>軽く(ギャルゲ調肌B)</translation>
    </message>
    <message>
        <source>普通A</source>
        <translation>普通A</translation>
    </message>
    <message>
        <source>普通B</source>
        <translation>普通B</translation>
    </message>
    <message>
        <source>普通C</source>
        <translation>普通C</translation>
    </message>
    <message>
        <source>重く柔らかくA</source>
        <translation>重く柔らかくA</translation>
    </message>
    <message>
        <source>重く柔らかくB</source>
        <translation>重く柔らかくB</translation>
    </message>
    <message>
        <source>重くA</source>
        <translation>重くA</translation>
    </message>
    <message>
        <source>重くB</source>
        <translation>重くB</translation>
    </message>
    <message>
        <source>重くC</source>
        <translation>重くC</translation>
    </message>
    <message>
        <source>はっきりA</source>
        <translation>はっきりA</translation>
    </message>
    <message>
        <source>はっきりB</source>
        <translation>はっきりB</translation>
    </message>
</context>
</TS>
