import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Danh sách mới',
  'list.name': 'Tên',
  'list.colour': 'Màu',
  'list.newFolder': 'Thư mục mới…',
  'list.privacy': 'Quyền riêng tư',
  'list.off': 'Tắt',
  'list.overviewTitle': 'Danh sách',
  'list.inbox': 'Hộp thư đến',
  'list.emptyFolder': 'Chưa có danh sách nào ở đây',
  'list.exportNothing': 'Danh sách này không có việc nào để xuất.',
  'list.exportCopied': 'Đã sao chép danh sách. Dán vào tin nhắn hoặc e-mail.',
  'list.exportIncludeDone': 'Bao gồm việc đã xong',
  'list.exportDoneInPlace': 'Việc đã xong ở đúng chỗ',
  'list.exportCopy': 'Sao chép dạng văn bản',
  'list.exportMarkdown': 'Tệp Markdown',
  'list.exportPdf': 'PDF',
  'list.exportGroup': 'Xuất',
} satisfies TranslationTable;
