import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'このサインインリンクはこのデバイスで開始されたものではありません。ここからやり直してください。',
  'auth.couldNotReadThatImage': 'その画像を読み込めませんでした',
  'auth.changePhoto': '写真を変更',
  'auth.signInOffline': 'サインインサービスに接続できませんでした。このコンピューターはオフラインのようです。接続を確認してもう一度お試しください。それまでもこのデバイスではすべてそのまま使えます。',
} satisfies TranslationTable;
