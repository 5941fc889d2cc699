<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>tintfolio::CharacterWindow</name>
    <message>
        <source>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <source>キャラクター</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>キャラクターを開く...</source>
        <translation>Open Character...</translation>
    </message>
    <message>
        <source>全体を表示</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>キャラクターの絵を保存...</source>
        <translation>Save Character Picture...</translation>
    </message>
    <message>
        <source>キャラクターの下塗りの絵を選ぶ</source>
        <translation>Choose the Character&apos;s Flats Picture</translation>
    </message>
    <message>
        <source>陰影の絵を選ぶ (なければキャンセル)</source>
        <translation>Choose the Shading Picture (Cancel for None)</translation>
    </message>
    <message>
        <source>線画を選ぶ (なければキャンセル)</source>
        <translation>Choose the Line Art (Cancel for None)</translation>
    </message>
    <message>
        <source>パーツをクリックして選び、パレットのカラーセットを選ぶと、そのパーツにカラーセットを割り当てます。</source>
        <translation>Click a part to select it, then choose a color set in the palette to give the part that set.</translation>
    </message>
    <message>
        <source>「キャラクターを開く...」で下塗りの絵 (パーツごとに一色、外は透明)、陰影の絵、線画を選びます。</source>
        <translation>Open Character... asks for the flats picture (each part one flat color, transparent outside), the shading picture and the line art.</translation>
    </message>
    <message>
        <source>パーツ %1: カラーセット「%2」。パレットでカラーセットを選ぶと割り当てます。</source>
        <translation>Part %1: color set “%2”. Choose a color set in the palette to give it to the part.</translation>
    </message>
    <message>
        <source>キャラクターの絵を保存</source>
        <translation>Save Character Picture</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
</context>
<context>
    <name>tintfolio::ColorSetCommands</name>
    <message>
        <source>パレットファイルに保存できない文字を「%1」に置き換えました: %2</source>
        <translation>Replaced characters the palette file cannot store with &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>tintfolio::ColorSetNameEdit</name>
    <message>
        <source>カスタムカラー</source>
        <translation>Custom color</translation>
    </message>
    <message>
        <source>追加するカラーセットの名前</source>
        <translation>Name of the color set to add</translation>
    </message>
    <message>
        <source>パレットファイルに保存できない文字: %1 (追加すると「%2」になります)</source>
        <translation>Characters the palette file cannot store: %1 (added as &quot;%2&quot;)</translation>
    </message>
</context>
<context>
    <name>tintfolio::ColorSwatch</name>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>L* %1, Lr (OKLab) %2, 輝度 %3</source>
        <translation>L* %1, Lr (OKLab) %2, luma %3</translation>
    </message>
    <message>
        <source>Krita の色を取る</source>
        <translation>Take Krita&apos;s Color</translation>
    </message>
    <message>
        <source>Krita で使う</source>
        <translation>Use in Krita</translation>
    </message>
</context>
<context>
    <name>tintfolio::CommandLine</name>
    <message>
        <source>イラストのための三階調カラーパレットエディタ</source>
        <translation>A three-tone color palette editor for illustration</translation>
    </message>
    <message>
        <source>開くパレットファイル</source>
        <translation>The palette file to open.</translation>
    </message>
    <message>
        <source>使い方は %1 --help で表示されます。</source>
        <translation>Run %1 --help for usage.</translation>
    </message>
    <message>
        <source>開けるパレットファイルは一つだけです。</source>
        <translation>Only one palette file can be opened.</translation>
    </message>
    <message>
        <source>使い方を表示して終了する</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了する</source>
        <translation>Show the version and exit.</translation>
    </message>
</context>
<context>
    <name>tintfolio::EditHistory</name>
    <message>
        <source>表面の輝度の変更</source>
        <translation>Change surface luminance</translation>
    </message>
    <message>
        <source>表面の色相の変更</source>
        <translation>Change surface hue</translation>
    </message>
    <message>
        <source>表面の彩度の変更</source>
        <translation>Change surface saturation</translation>
    </message>
    <message>
        <source>影の輝度の変更</source>
        <translation>Change shadow luminance</translation>
    </message>
    <message>
        <source>影の色相の変更</source>
        <translation>Change shadow hue</translation>
    </message>
    <message>
        <source>影の彩度の変更</source>
        <translation>Change shadow saturation</translation>
    </message>
    <message>
        <source>陰の輝度の変更</source>
        <translation>Change shade luminance</translation>
    </message>
    <message>
        <source>陰の色相の変更</source>
        <translation>Change shade hue</translation>
    </message>
    <message>
        <source>陰の彩度の変更</source>
        <translation>Change shade saturation</translation>
    </message>
    <message>
        <source>重みプリセットの適用</source>
        <translation>Apply weight preset</translation>
    </message>
    <message>
        <source>ホイールでの色の変更</source>
        <translation>Change color on the wheel</translation>
    </message>
    <message>
        <source>配色スロットの選択</source>
        <translation>Choose scheme slot</translation>
    </message>
    <message>
        <source>カラーセットの呼び出し</source>
        <translation>Recall color set</translation>
    </message>
    <message>
        <source>表面の色の取得</source>
        <translation>Pick surface color</translation>
    </message>
    <message>
        <source>影の色の取得</source>
        <translation>Pick shadow color</translation>
    </message>
    <message>
        <source>陰の色の取得</source>
        <translation>Pick shade color</translation>
    </message>
    <message>
        <source>プレビュー背景色の取得</source>
        <translation>Pick preview background</translation>
    </message>
    <message>
        <source>プレビュー背景を白に戻す</source>
        <translation>Reset preview background to white</translation>
    </message>
    <message>
        <source>カラーセットの追加</source>
        <translation>Add color set</translation>
    </message>
    <message>
        <source>カラーセットの削除</source>
        <translation>Delete color set</translation>
    </message>
    <message>
        <source>カラーセットを上へ移動</source>
        <translation>Move color set up</translation>
    </message>
    <message>
        <source>カラーセットを下へ移動</source>
        <translation>Move color set down</translation>
    </message>
    <message>
        <source>インポート</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>表面の色の貼り付け</source>
        <translation>Paste surface color</translation>
    </message>
    <message>
        <source>影の色の貼り付け</source>
        <translation>Paste shadow color</translation>
    </message>
    <message>
        <source>陰の色の貼り付け</source>
        <translation>Paste shade color</translation>
    </message>
    <message>
        <source>カラーセットの名前の変更</source>
        <translation>Rename color set</translation>
    </message>
    <message>
        <source>カラーセットの複製</source>
        <translation>Duplicate color set</translation>
    </message>
    <message>
        <source>表面の色の入力</source>
        <translation>Type surface color</translation>
    </message>
    <message>
        <source>影の色の入力</source>
        <translation>Type shadow color</translation>
    </message>
    <message>
        <source>陰の色の入力</source>
        <translation>Type shade color</translation>
    </message>
    <message>
        <source>明るさの基準の変更</source>
        <translation>Change of Lightness</translation>
    </message>
    <message>
        <source>Krita の色を表面に</source>
        <translation>Krita&apos;s Color to Surface</translation>
    </message>
    <message>
        <source>Krita の色を影に</source>
        <translation>Krita&apos;s Color to Shadow</translation>
    </message>
    <message>
        <source>Krita の色を陰に</source>
        <translation>Krita&apos;s Color to Shade</translation>
    </message>
    <message>
        <source>パーツへのカラーセットの割り当て</source>
        <translation>Color Set Given to a Part</translation>
    </message>
</context>
<context>
    <name>tintfolio::HelpCommands</name>
    <message>
        <source>Tintfolioについて</source>
        <translation>About Tintfolio</translation>
    </message>
    <message>
        <source>キーボードショートカット</source>
        <translation>Keyboard shortcuts</translation>
    </message>
</context>
<context>
    <name>tintfolio::HelpTexts</name>
    <message>
        <source>次の / 前のコントロールへ</source>
        <translation>Next / previous control</translation>
    </message>
    <message>
        <source>スライダー: 1目盛り動かす</source>
        <translation>Slider: move one step</translation>
    </message>
    <message>
        <source>スライダー: 10目盛り動かす</source>
        <translation>Slider: move ten steps</translation>
    </message>
    <message>
        <source>スライダー: 端へ</source>
        <translation>Slider: to either end</translation>
    </message>
    <message>
        <source>スライダー: 数値を入力</source>
        <translation>Slider: type a value</translation>
    </message>
    <message>
        <source>カラーホイール: 表面 / 影 / 陰の色を選ぶ</source>
        <translation>Color wheel: choose the surface / shadow / shade color</translation>
    </message>
    <message>
        <source>パレット一覧: 名前の変更</source>
        <translation>Palette list: rename</translation>
    </message>
    <message>
        <source>カラーホイール: 表面の色相を1目盛り動かす</source>
        <translation>Color wheel: turn the surface hue one step</translation>
    </message>
    <message>
        <source>カラーホイール: 表面の彩度を1 / 10目盛り動かす</source>
        <translation>Color wheel: move the surface saturation one / ten steps</translation>
    </message>
    <message>
        <source>参照画像: 表面 / 影 / 陰 / プレビュー背景の色を取る</source>
        <translation>Reference picture: take the surface / shadow / shade / preview background</translation>
    </message>
    <message>
        <source>参照画像: 拡大 / 縮小 / 全体を表示</source>
        <translation>Reference picture: zoom in / zoom out / fit</translation>
    </message>
    <message>
        <source>参照画像: 移動</source>
        <translation>Reference picture: pan</translation>
    </message>
</context>
<context>
    <name>tintfolio::HowItWorksDialog</name>
    <message>
        <source>使い方</source>
        <translation>How It Works</translation>
    </message>
    <message>
        <source>表面</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>陰</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>輝度</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>色相</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>3つの色調</source>
        <translation>The three tones</translation>
    </message>
    <message>
        <source>カラーセットは、塗りの明るいところの「表面」、その影の「影」、影の中のさらに暗い「陰」の3つの色調でできています。3つの色を直接選ぶのではなく、9つの数値で決めます。</source>
        <translation>A color set is made of three tones: the &quot;surface&quot;, where the paint is lit; its &quot;shadow&quot;; and the deeper &quot;shade&quot; inside the shadow. You do not pick the three colors directly: nine numbers decide them.</translation>
    </message>
    <message>
        <source>各色調について、指定した輝度 (0.3 R + 0.59 G + 0.11 B) をちょうど持つ色のうち、指定した色相と彩度にいちばん近い色を探します。見本の下の灰色がその輝度です。色調は色見本とプレビューの球に表示されます。</source>
        <translation>For each tone the program looks for the color that has exactly the luminance asked for (0.3 R + 0.59 G + 0.11 B) and comes nearest to the hue and saturation asked for. The grey under each swatch is that luminance. The tones show on the color swatches and on the preview sphere.</translation>
    </message>
    <message>
        <source>9つの数値</source>
        <translation>The nine numbers</translation>
    </message>
    <message>
        <source>0〜100%</source>
        <translation>0 to 100%</translation>
    </message>
    <message>
        <source>0〜360°</source>
        <translation>0 to 360°</translation>
    </message>
    <message>
        <source>表面の輝度に対する割合</source>
        <translation>Fraction of the surface&apos;s luminance</translation>
    </message>
    <message>
        <source>表面の色相からのずれ (±180°)</source>
        <translation>Offset from the surface&apos;s hue (±180°)</translation>
    </message>
    <message>
        <source>表面の彩度からのずれ (±100%)</source>
        <translation>Offset from the surface&apos;s saturation (±100%)</translation>
    </message>
    <message>
        <source>影の輝度に対する割合</source>
        <translation>Fraction of the shadow&apos;s luminance</translation>
    </message>
    <message>
        <source>影の色相からのずれ (±180°)</source>
        <translation>Offset from the shadow&apos;s hue (±180°)</translation>
    </message>
    <message>
        <source>影の彩度からのずれ (±100%)</source>
        <translation>Offset from the shadow&apos;s saturation (±100%)</translation>
    </message>
    <message>
        <source>影と陰の輝度の割合は、スライダーには暗くなる分として表示されます (割合 75% なら -25.00%)。数値はスライダー、カラーホイール、画面や参照画像からのピックで変えられます。</source>
        <translation>The sliders show the shadow&apos;s and the shade&apos;s luminance fractions as how much darker they are (a fraction of 75% shows as -25.00%). The numbers change with the sliders, the color wheel and picks from the screen or the reference picture.</translation>
    </message>
    <message>
        <source>重みプリセット</source>
        <translation>Weight presets</translation>
    </message>
    <message>
        <source>重みプリセットは、影と陰の輝度の割合をよく使う組み合わせで一度に設定します。見本の2つの灰色は、白い表面に対する影と陰の明るさです。色相と彩度は変わりません。影か陰の輝度のスライダーを押すと「カスタム」に戻ります。</source>
        <translation>A weight preset sets the shadow&apos;s and the shade&apos;s luminance fractions at once to a pair in common use. Its two grey swatches show how light the shadow and the shade are on a white surface. Hue and saturation stay as they are. Pressing the shadow&apos;s or the shade&apos;s luminance slider sets the box back to &quot;Custom&quot;.</translation>
    </message>
    <message>
        <source>配色スロット</source>
        <translation>Scheme slots</translation>
    </message>
    <message>
        <source>配色パレットの6つの列がスロットです。編集中の色調はいつも印の付いたスロットに書き込まれるので、6つの組み合わせを並べて比べられます。列をクリックするとそのスロットが選ばれ、その数値が呼び出されます。スロットはパレットファイル (.tfp) に保存されます。</source>
        <translation>The six columns of the color scheme are its slots. The tones being edited are always written into the slot with the marker, so you can keep six sets side by side and compare them. Clicking a column chooses that slot and brings its numbers into the editor. The slots are saved in the palette file (.tfp).</translation>
    </message>
    <message>
        <source>残したいカラーセットは名前を付けてパレット一覧に追加します (Ins、または名前欄で Enter)。一覧の項目をクリックすると編集に呼び出されます。パレットファイルに保存できない文字は名前欄で印が付き、追加すると「?」になります。</source>
        <translation>Add a color set you want to keep to the palette list under a name (Ins, or Enter in the name box). Clicking an item of the list brings it into the editor. Characters the palette file cannot store are marked in the name box and become &quot;?&quot; when the set is added.</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>明るさの基準</source>
        <translation>Lightness</translation>
    </message>
    <message>
        <source>輝度 (従来) は鮮やかな色ほど明るく見積もるので、同じ割合で暗くしても色相によって見た目の暗くなり方が違います。カラーセットごとに「明るさの基準」を OKLab か CIE L* にすると、輝度の代わりに見た目の明るさを合わせ、同じ光がどの色も同じだけ暗くします。「明度で見る」は色調をその明るさの灰色で表示します。</source>
        <translation>Luma (classic) rates strong colours lighter than they look, so the same ratio darkens each hue by a different amount to the eye. Set a colour set&apos;s &quot;Lightness&quot; to OKLab or CIE L* and its tones match how light colours look instead, so the same light darkens every colour alike. &quot;Value View&quot; shows the tones as greys of that lightness.</translation>
    </message>
</context>
<context>
    <name>tintfolio::KritaLinkCommands</name>
    <message>
        <source>Tintfolio のプラグインを %1 に入れました。</source>
        <translation>Installed Tintfolio&apos;s plug-in in %1. </translation>
    </message>
    <message>
        <source>Tintfolio のプラグインを %1 から外しました。</source>
        <translation>Removed Tintfolio&apos;s plug-in from %1. </translation>
    </message>
</context>
<context>
    <name>tintfolio::LightnessModelBox</name>
    <message>
        <source>輝度 (従来)</source>
        <translation>Luma (classic)</translation>
    </message>
</context>
<context>
    <name>tintfolio::MainWindow</name>
    <message>
        <source>輝度値の設定</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>重みプリセット :</source>
        <translation>Weight preset:</translation>
    </message>
    <message>
        <source>表面</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>+影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>+陰</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>カラー設定</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>陰</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>グラデーション</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>名前:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>配色パレット</source>
        <translation>Color scheme</translation>
    </message>
    <message>
        <source>パレット(&amp;F)</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>エクスポート(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>前回の作業を復元(&amp;R)</source>
        <translation>&amp;Restore last work</translation>
    </message>
    <message>
        <source>カラーセットの削除(&amp;D)</source>
        <translation>&amp;Delete color set</translation>
    </message>
    <message>
        <source>カラーセットの整頓(&amp;M)</source>
        <translation>&amp;Move color set</translation>
    </message>
    <message>
        <source>上へ移動(&amp;U)</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>下へ移動(&amp;D)</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>編集(&amp;D)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>その他(&amp;E)</source>
        <translation>&amp;Other</translation>
    </message>
    <message>
        <source>マウスカーソル下の色をプレビュー背景色に</source>
        <translation>Use color under mouse as preview background</translation>
    </message>
    <message>
        <source>プレビュー背景を白に戻す</source>
        <translation>Reset preview background to white</translation>
    </message>
    <message>
        <source>プレビューオプションの反転</source>
        <translation>Invert preview options</translation>
    </message>
    <message>
        <source>マウスカーソル下の色を表面に設定</source>
        <translation>Set surface to color under mouse</translation>
    </message>
    <message>
        <source>マウスカーソル下の色を影に設定</source>
        <translation>Set shadow to color under mouse</translation>
    </message>
    <message>
        <source>マウスカーソル下の色を陰に設定</source>
        <translation>Set shade to color under mouse</translation>
    </message>
    <message>
        <source>色のコピー(&amp;C)</source>
        <translation>&amp;Copy colors</translation>
    </message>
    <message>
        <source>表面に色を貼り付け(&amp;P)</source>
        <translation>&amp;Paste color as surface</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>画面から色を取得:</source>
        <translation>Pick from screen:</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Tintfolioについて</source>
        <translation>About Tintfolio</translation>
    </message>
    <message>
        <source>キーボードショートカット</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>表面の輝度</source>
        <translation>Surface luminance</translation>
    </message>
    <message>
        <source>表面の色相</source>
        <translation>Surface hue</translation>
    </message>
    <message>
        <source>表面の彩度</source>
        <translation>Surface saturation</translation>
    </message>
    <message>
        <source>影の輝度の比</source>
        <translation>Shadow luminance ratio</translation>
    </message>
    <message>
        <source>影の色相差</source>
        <translation>Shadow hue offset</translation>
    </message>
    <message>
        <source>影の彩度差</source>
        <translation>Shadow saturation offset</translation>
    </message>
    <message>
        <source>陰の輝度の比</source>
        <translation>Shade luminance ratio</translation>
    </message>
    <message>
        <source>陰の色相差</source>
        <translation>Shade hue offset</translation>
    </message>
    <message>
        <source>陰の彩度差</source>
        <translation>Shade saturation offset</translation>
    </message>
    <message>
        <source>メモリが足りないため、操作を完了できませんでした。</source>
        <translation>The operation could not be completed because memory ran out.</translation>
    </message>
    <message>
        <source>インポート(&amp;I)...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>参照画像を開く(&amp;R)...</source>
        <translation>Open &amp;Reference Picture...</translation>
    </message>
    <message>
        <source>参照画像を閉じる(&amp;C)</source>
        <translation>&amp;Close Reference Picture</translation>
    </message>
    <message>
        <source>この画像から色を取り出す(&amp;E)...</source>
        <translation>&amp;Extract Colors from Picture...</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>全体を表示</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>送る(&amp;T)</source>
        <translation>Send &amp;To</translation>
    </message>
    <message>
        <source>プレビューの絵を選ぶ(&amp;P)...</source>
        <translation>Choose &amp;Preview Picture...</translation>
    </message>
    <message>
        <source>線画を選ぶ(&amp;L)...</source>
        <translation>&amp;Line Art...</translation>
    </message>
    <message>
        <source>布のひだ(&amp;O)</source>
        <translation>Cl&amp;oth Fold</translation>
    </message>
    <message>
        <source>顔と髪(&amp;F)</source>
        <translation>He&amp;ad with Hair</translation>
    </message>
    <message>
        <source>球に戻す</source>
        <translation>Back to Sphere</translation>
    </message>
    <message>
        <source>パレットシートを保存(&amp;H)...</source>
        <translation>Save Palette S&amp;heet...</translation>
    </message>
    <message>
        <source>色覚シミュレーション</source>
        <translation>Color Vision</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>P型</source>
        <translation>Protan</translation>
    </message>
    <message>
        <source>D型</source>
        <translation>Deutan</translation>
    </message>
    <message>
        <source>T型</source>
        <translation>Tritan</translation>
    </message>
    <message>
        <source>しきい値</source>
        <translation>Thresholds</translation>
    </message>
    <message>
        <source>ピックした色にできるだけ合わせる</source>
        <translation>Match Picked Colors Closely</translation>
    </message>
    <message>
        <source>カラーセットの追加(&amp;C)</source>
        <translation>Add &amp;color set</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>もう一度エクスポート(&amp;G)</source>
        <translation>Export A&amp;gain</translation>
    </message>
    <message>
        <source>使い方(&amp;H)</source>
        <translation>&amp;How It Works</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Shift+クリック</source>
        <translation>Shift+Click</translation>
    </message>
    <message>
        <source>Ctrl+クリック</source>
        <translation>Ctrl+Click</translation>
    </message>
    <message>
        <source>明度で見る(&amp;V)</source>
        <translation>&amp;Value View</translation>
    </message>
    <message>
        <source>明るさの基準 :</source>
        <translation>Lightness:</translation>
    </message>
    <message>
        <source>キャラクターを開く(&amp;A)...</source>
        <translation>Ope&amp;n Character...</translation>
    </message>
    <message>
        <source>Krita の色を表面に(&amp;K)</source>
        <translation>Take Krita&apos;s Color</translation>
    </message>
    <message>
        <source>表面を Krita で使う(&amp;I)</source>
        <translation>Use in Krita</translation>
    </message>
    <message>
        <source>Krita にプラグインを入れる</source>
        <translation>Install Krita Plug-in</translation>
    </message>
    <message>
        <source>Krita からプラグインを外す</source>
        <translation>Remove Krita Plug-in</translation>
    </message>
    <message>
        <source>未保存の変更あり</source>
        <translation>Unsaved changes</translation>
    </message>
</context>
<context>
    <name>tintfolio::PaletteFileCommands</name>
    <message>
        <source>ファイル &quot;%1&quot; は保存できません。拡張子が %2 のどれでもありません。</source>
        <translation>Cannot save the file &quot;%1&quot;: its extension is none of %2.</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between the extensions</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>エクスポート</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>パレットの内容は変更されています。変更を保存しますか？</source>
        <translation>The palette has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>保存確認</source>
        <translation>Save Changes</translation>
    </message>
    <message>
        <source>カラーセットの数値は .tfp ファイルにしか保存されません。&quot;%1&quot; には色だけが保存されています。パレットを .tfp で保存しますか？</source>
        <translation>The color sets&apos; numbers are only kept in a .tfp file. &quot;%1&quot; holds their colors only. Save the palette as .tfp?</translation>
    </message>
    <message>
        <source>.tfpで保存</source>
        <translation>Save as .tfp</translation>
    </message>
    <message>
        <source>このパレットはまだエクスポートされていません。先に「エクスポート」でファイルと種類を選んでください。</source>
        <translation>This palette has not been exported yet. Choose a file and a type with Export first.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 に保存されていて、復元した作業が記録された %3 より新しくなっています。復元した作業で置き換えますか？</source>
        <translation>&quot;%1&quot; was saved at %2, after the restored work was kept at %3. Replace it with the restored work?</translation>
    </message>
    <message>
        <source>開きました: %1</source>
        <translation>Opened %1</translation>
    </message>
    <message>
        <source>エクスポートしました: %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>保存しました: %1</source>
        <translation>Saved to %1</translation>
    </message>
</context>
<context>
    <name>tintfolio::PaletteImport</name>
    <message>
        <source>読み込めるすべてのパレット (%1)</source>
        <translation>All readable palettes (%1)</translation>
    </message>
    <message>
        <source>インポート</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>読み込んだファイルに色がありませんでした。</source>
        <translation>The imported files hold no colors.</translation>
    </message>
    <message>
        <source>パレットを読み込んでいます...</source>
        <translation>Importing palettes...</translation>
    </message>
</context>
<context>
    <name>tintfolio::PaletteListView</name>
    <message>
        <source>名前は %1 バイトまでです。</source>
        <translation>A name holds at most %1 bytes.</translation>
    </message>
    <message>
        <source>この文字はパレットファイルに保存できません。</source>
        <translation>A palette file cannot hold this character.</translation>
    </message>
</context>
<context>
    <name>tintfolio::PalettePanel</name>
    <message>
        <source>カラーセット: クリックで呼び出し, F2 またはダブルクリックで名前の変更, 右クリックでメニュー</source>
        <translation>Color sets: click to recall, F2 or double-click to rename, right-click for a menu</translation>
    </message>
</context>
<context>
    <name>tintfolio::PickedColor</name>
    <message>
        <source>画面から表面の色を取りました: %1</source>
        <translation>Surface taken from the screen: %1</translation>
    </message>
    <message>
        <source>参照画像から表面の色を取りました: %1</source>
        <translation>Surface taken from the reference picture: %1</translation>
    </message>
    <message>
        <source>画面から影の色を取りました: %1</source>
        <translation>Shadow taken from the screen: %1</translation>
    </message>
    <message>
        <source>参照画像から影の色を取りました: %1</source>
        <translation>Shadow taken from the reference picture: %1</translation>
    </message>
    <message>
        <source>画面から陰の色を取りました: %1</source>
        <translation>Shade taken from the screen: %1</translation>
    </message>
    <message>
        <source>参照画像から陰の色を取りました: %1</source>
        <translation>Shade taken from the reference picture: %1</translation>
    </message>
    <message>
        <source>画面からプレビュー背景の色を取りました: %1</source>
        <translation>Preview background taken from the screen: %1</translation>
    </message>
    <message>
        <source>参照画像からプレビュー背景の色を取りました: %1</source>
        <translation>Preview background taken from the reference picture: %1</translation>
    </message>
</context>
<context>
    <name>tintfolio::PreviewPanel</name>
    <message>
        <source>カラーで表示</source>
        <translation>Show in color</translation>
    </message>
    <message>
        <source>グラデーションで表示</source>
        <translation>Show with gradients</translation>
    </message>
    <message>
        <source>プレビュー: マウスカーソル下の色を背景色に</source>
        <translation>Preview: the color under the mouse as its background</translation>
    </message>
    <message>
        <source>%1の見え方</source>
        <translation>%1 view</translation>
    </message>
    <message>
        <source>これより明るいところが影 (0〜255)</source>
        <translation>Grey levels above this get the shadow (0 to 255)</translation>
    </message>
    <message>
        <source>これより明るいところが表面 (0〜255)</source>
        <translation>Grey levels above this get the surface (0 to 255)</translation>
    </message>
</context>
<context>
    <name>tintfolio::PreviewPictureCommands</name>
    <message>
        <source>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <source>プレビューの絵を選ぶ</source>
        <translation>Choose Preview Picture</translation>
    </message>
    <message>
        <source>線画を選ぶ</source>
        <translation>Line Art</translation>
    </message>
    <message>
        <source>パレットシートを保存</source>
        <translation>Save Palette Sheet</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>パレットシートを保存しました: %1</source>
        <translation>Palette sheet saved to %1</translation>
    </message>
</context>
<context>
    <name>tintfolio::RecoveryBar</name>
    <message>
        <source>復元</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>tintfolio::RecoveryStore</name>
    <message>
        <source>前回の作業の記録が壊れています (%1)。</source>
        <translation>The record of the last work is damaged (%1).</translation>
    </message>
</context>
<context>
    <name>tintfolio::ReferencePanel</name>
    <message>
        <source>1画素</source>
        <translation>1 pixel</translation>
    </message>
    <message>
        <source>3×3の平均</source>
        <translation>3 × 3 mean</translation>
    </message>
    <message>
        <source>5×5の平均</source>
        <translation>5 × 5 mean</translation>
    </message>
    <message>
        <source>画像全体が見えるように表示</source>
        <translation>Show the whole picture</translation>
    </message>
    <message>
        <source>クリックで取る色: 1画素か、周りの画素の平均か</source>
        <translation>What a click takes: one pixel, or the mean of the pixels around it</translation>
    </message>
    <message>
        <source>クリック: 表面 / Shift+クリック: 影 / Ctrl+クリック: 陰 / Alt+クリック: プレビュー背景
ホイール: 拡大・縮小 / 中ボタンかSpaceを押しながらドラッグ: 移動 / + − 0: 拡大・縮小・全体</source>
        <translation>Click: surface / Shift+Click: shadow / Ctrl+Click: shade / Alt+Click: preview background
Wheel: zoom / middle button or Space + drag: pan / + − 0: zoom in, out, fit</translation>
    </message>
    <message>
        <source>参照画像</source>
        <translation>Reference Picture</translation>
    </message>
</context>
<context>
    <name>tintfolio::ReferencePictureCommands</name>
    <message>
        <source>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>参照画像を開く</source>
        <translation>Open Reference Picture</translation>
    </message>
    <message>
        <source>この画像から色を取り出す</source>
        <translation>Extract Colors from Picture</translation>
    </message>
    <message>
        <source>取り出す色の数 (%1〜%2):</source>
        <translation>Number of colors (%1 to %2):</translation>
    </message>
    <message>
        <source>取り出す色の数は %1 から %2 までです。</source>
        <translation>The number of colors is %1 to %2.</translation>
    </message>
    <message>
        <source>画像 &quot;%1&quot; から取り出せる色がありません: すべての画素が完全に透明です。</source>
        <translation>&quot;%1&quot; has no colors to extract: every pixel is fully transparent.</translation>
    </message>
    <message>
        <source>画像 &quot;%1&quot; から取り出せた色は %2 色で、指定の %3 色より少なくなりました。</source>
        <translation>&quot;%1&quot; gave %2 colors, fewer than the %3 asked for.</translation>
    </message>
    <message>
        <source>画像 %1 から %2 色を取り出し、カラーセットとして追加しました</source>
        <translation>Extracted %2 colors from the picture %1 and added them as color sets</translation>
    </message>
</context>
<context>
    <name>tintfolio::SchemePanel</name>
    <message>
        <source>配色スロット: クリックで選ぶ</source>
        <translation>Scheme slots: click to choose</translation>
    </message>
</context>
<context>
    <name>tintfolio::ScreenPickCommands</name>
    <message>
        <source>画面の色を読み取れません。</source>
        <translation>Cannot read the color on the screen.</translation>
    </message>
    <message>
        <source>クリックの後、画面のどこかをクリックしてその色を取得 (Esc: 取り消し)</source>
        <translation>Click, then click anywhere on the screen to take that color (Esc: cancel)</translation>
    </message>
</context>
<context>
    <name>tintfolio::SendCommands</name>
    <message>
        <source>ペイントソフトが見つかりません</source>
        <translation>No painting program found</translation>
    </message>
    <message>
        <source>%1 で常に最新に保つ</source>
        <translation>Keep Up to Date in %1</translation>
    </message>
    <message>
        <source>%1 ではもう最新に保ちません</source>
        <translation>No longer kept up to date in %1</translation>
    </message>
    <message>
        <source>次のファイルは Tintfolio がこのパレットから書いたものではありません。置き換えますか？
%1</source>
        <translation>Tintfolio did not write these files from this palette. Replace them?
%1</translation>
    </message>
    <message>
        <source>送る</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>%1 へ送りました: %2。%3</source>
        <translation>Sent to %1: %2. %3</translation>
    </message>
    <message>
        <source>%1 へは送りませんでした。%2</source>
        <translation>Not sent to %1. %2</translation>
    </message>
    <message>
        <source>保存して、%1 のパレットも更新しました</source>
        <translation>Saved, and updated the palette in %1</translation>
    </message>
    <message>
        <source>パレットは保存しましたが、次の送り先は更新できませんでした。
%1</source>
        <translation>The palette is saved, but these copies could not be updated.
%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 で常に最新に保たれています。&quot;%3&quot; も同じように保ちますか？</source>
        <translation>&quot;%1&quot; is kept up to date in %2. Keep &quot;%3&quot; up to date there too?</translation>
    </message>
    <message>
        <source>常に最新に保つ</source>
        <translation>Keep Up to Date</translation>
    </message>
</context>
<context>
    <name>tintfolio::SessionRecovery</name>
    <message>
        <source>前回保存されなかった作業があります (%1, %2)</source>
        <translation>There is work that was not saved last time (%1, %2)</translation>
    </message>
    <message>
        <source>作業の記録を保存できなかったため、保存しない変更は失われます: %1</source>
        <translation>The unsaved work could not be kept for recovery, so changes not saved now are lost: %1</translation>
    </message>
    <message>
        <source>作業の記録を保存できません: %1</source>
        <translation>The unsaved work cannot be kept for recovery: %1</translation>
    </message>
    <message>
        <source>%1 の作業の記録は壊れているため復元できません。%2 として残してあります。</source>
        <translation>The work kept at %1 is damaged and cannot be restored. It was left as %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 に保存されていて、この作業が記録された %3 より新しくなっています。この作業を復元しますか？ 保存すると、新しいほうのファイルを置き換えます。</source>
        <translation>&quot;%1&quot; was saved at %2, after this work was kept at %3. Restore the work anyway? Saving it will replace the newer file.</translation>
    </message>
    <message>
        <source>前回の作業を復元</source>
        <translation>Restore Earlier Work</translation>
    </message>
    <message>
        <source>前回保存されなかった作業を復元しました: %1</source>
        <translation>Restored the unsaved work of %1</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneClipboard</name>
    <message>
        <source>クリップボードに色がありません（#RRGGBB、RRGGBB、rgb(r, g, b) の形で読めます）。</source>
        <translation>The clipboard holds no color (readable forms: #RRGGBB, RRGGBB, rgb(r, g, b)).</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneClipboardCommands</name>
    <message>
        <source>表面・影・陰の色</source>
        <translation>Surface, shadow and shade colors</translation>
    </message>
    <message>
        <source>%1、そのままの色です</source>
        <translation>%1, exactly as given</translation>
    </message>
    <message>
        <source>%1 → %2、グリッドで最も近い色です</source>
        <translation>%1 → %2, the nearest the grid holds</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneColorField</name>
    <message>
        <source>色は #RRGGBB、RRGGBB、rgb(r, g, b) の形で入力してください。</source>
        <translation>Type a color as #RRGGBB, RRGGBB or rgb(r, g, b).</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneControls</name>
    <message>
        <source>←→: 1目盛り, PgUp/PgDown: 10目盛り, Home/End: 端, Enter: 数値入力</source>
        <translation>←→: one step, PgUp/PgDown: ten steps, Home/End: ends, Enter: type a value</translation>
    </message>
    <message>
        <source>重みプリセット: 影と陰の輝度の比を選ぶ</source>
        <translation>Weight preset: choose the shadow and shade luminance ratios</translation>
    </message>
    <message>
        <source>カラーホイール表示</source>
        <translation>Show the color wheel</translation>
    </message>
    <message>
        <source>スライダー表示</source>
        <translation>Show the sliders</translation>
    </message>
    <message>
        <source>クリック: 表面, Shift+クリック: 影, Ctrl+クリック: 陰の色を選ぶ</source>
        <translation>Click: surface, Shift+Click: shadow, Ctrl+Click: shade color</translation>
    </message>
    <message>
        <source>←→・ホイール: 表面の色相, ↑↓: 表面の彩度, PgUp/PgDown: 彩度を10目盛り</source>
        <translation>←→ or mouse wheel: surface hue, ↑↓: surface saturation, PgUp/PgDown: saturation by ten steps</translation>
    </message>
    <message>
        <source>%1の色 (#RRGGBB、RRGGBB、rgb(r, g, b) を入力して Enter: グリッドで最も近い色に)</source>
        <translation>%1 color (type #RRGGBB, RRGGBB or rgb(r, g, b) and press Enter for the nearest the grid holds)</translation>
    </message>
    <message>
        <source>色合わせで揃える明るさ: 輝度 (従来) は鮮やかな色を明るく見積もり、OKLab と CIE L* は見た目の明るさに揃える</source>
        <translation>The lightness the tones match: luma (classic) rates strong colours too light; OKLab and CIE L* follow how light colours look</translation>
    </message>
</context>
<context>
    <name>tintfolio::ToneSlider</name>
    <message>
        <source>%1 から %2 までの数を入力してください。</source>
        <translation>Enter a number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>tintfolio::WeightPresetBox</name>
    <message>
        <source>カスタム</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>軽く</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>軽く(ギャルゲ調肌A)</source>
        <translation>Light (anime skin A)</translation>
    </message>
    <message>
        <source>軽く(ギャルゲ調肌B)</source>
        <translation>Light (anime skin B)</translation>
    </message>
    <message>
        <source>普通A</source>
        <translation>Medium A</translation>
    </message>
    <message>
        <source>普通B</source>
        <translation>Medium B</translation>
    </message>
    <message>
        <source>普通C</source>
        <translation>Medium C</translation>
    </message>
    <message>
        <source>重く柔らかくA</source>
        <translation>Heavy and soft A</translation>
    </message>
    <message>
        <source>重く柔らかくB</source>
        <translation>Heavy and soft B</translation>
    </message>
    <message>
        <source>重くA</source>
        <translation>Heavy A</translation>
    </message>
    <message>
        <source>重くB</source>
        <translation>Heavy B</translation>
    </message>
    <message>
        <source>重くC</source>
        <translation>Heavy C</translation>
    </message>
    <message>
        <source>はっきりA</source>
        <translation>Crisp A</translation>
    </message>
    <message>
        <source>はっきりB</source>
        <translation>Crisp B</translation>
    </message>
</context>
</TS>
