import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': '사진 제거',
  'countdownPhoto.unreadable': '그 사진을 열 수 없습니다.',
  'countdownPhoto.signIn': '사진을 추가하려면 로그인하세요. 메모처럼 이 기기에서 암호화되어 계정에 저장됩니다.',
  'countdownPhoto.add': '사진 추가',
  'countdownPhoto.change': '사진 변경',
  'countdownPhoto.busy': '암호화 중…',
  'countdownPhoto.clear': '제거',
  'countdownPhoto.hint': '이 기기를 떠나기 전에 메모처럼 암호화됩니다.',
  'countdownPhoto.failed': '사진을 추가하지 못했습니다',
} satisfies TranslationTable;
